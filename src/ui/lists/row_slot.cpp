#include "ui/lists/row_slot.h"

namespace gw {

void RowSlot::endRow(QQuickItem* row) {
    if (row && row->parentItem() == this)
        delete row;
}

} // namespace gw
