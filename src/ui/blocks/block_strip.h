#pragma once

#include <QVariantList>

#include <cstdint>
#include <vector>

#include "core/block_display.h"
#include "core/texts.h"

namespace gw {

struct StripItem {
    BlockDisplay look;
    std::int64_t minutes = 0;
};

// The segments of a block strip, {title, colour, share, toolTip}, each with its share of the
// minutes; none when there are no minutes to share.
QVariantList stripSegments(const std::vector<StripItem>& items, const TextCatalogue& texts);

} // namespace gw
