#pragma once

#include <QStringList>
#include <QVariantMap>

#include "core/block_display.h"
#include "core/records.h"

namespace gw {

// The fields of a block row (see blockRow), for a RecordListModel.
QStringList blockRowFields();

// What a block's row in a list shows: its look from blockDisplay, the kind and the minutes (the
// planned ones until it ran, then the actual ones), the pin, and the flags the caller decides.
QVariantMap blockRow(const Block& block, const BlockDisplayContext& context, bool isNext,
                     bool isExtra);

} // namespace gw
