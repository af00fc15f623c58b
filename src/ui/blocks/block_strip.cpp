/*
 * Works out how much of a strip's width each item takes, in one pass that sums the minutes and a
 * second that divides by the sum.
 */
#include "ui/blocks/block_strip.h"

#include "core/session_length.h"
#include "ui/lists/row_values.h"

namespace gw {

QVariantList stripSegments(const std::vector<StripItem>& items, const TextCatalogue& texts) {
    std::int64_t total = 0;
    for (const auto& item : items)
        total += item.minutes;
    QVariantList segments;
    // Keeps the division below from a total of zero. Items of 15 and 45 minutes total 60 and get
    // shares of 0.25 and 0.75.
    if (total <= 0)
        return segments;
    for (const auto& item : items) {
        segments.append(
            QVariantMap{{QStringLiteral("title"), qs(item.look.title)},
                        {QStringLiteral("colour"), qs(item.look.colour)},
                        {QStringLiteral("share"),
                         static_cast<double>(item.minutes) / static_cast<double>(total)},
                        {QStringLiteral("toolTip"),
                         qs(item.look.title + " · " +
                            formatSessionLength(static_cast<double>(item.minutes), texts))}});
    }
    return segments;
}

} // namespace gw
