#include "ui/shell/page_windows.h"

namespace gw {

void PageWindows::setCaptureOpen(bool open) {
    if (open == captureOpen_)
        return;
    captureOpen_ = open;
    Q_EMIT changed();
}

void PageWindows::setMiniOpen(bool open) {
    if (open == miniOpen_)
        return;
    miniOpen_ = open;
    Q_EMIT changed();
}

} // namespace gw
