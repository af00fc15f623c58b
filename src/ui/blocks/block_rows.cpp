/*
 * Turns one block into the map of display values a list row binds to, with its look from
 * blockDisplay() and its wording from the context's text catalogue. The field list and the map's
 * keys hold the same names, so a field added to one belongs in the other as well.
 */
#include "ui/blocks/block_rows.h"

#include "core/dates.h"
#include "ui/lists/row_values.h"

namespace gw {

QStringList blockRowFields() {
    return {QStringLiteral("id"),          QStringLiteral("title"),      QStringLiteral("icon"),
            QStringLiteral("colour"),      QStringLiteral("status"),     QStringLiteral("kindText"),
            QStringLiteral("minutesText"), QStringLiteral("pinnedText"), QStringLiteral("isNext"),
            QStringLiteral("isExtra"),     QStringLiteral("startName")};
}

QVariantMap blockRow(const Block& block, const BlockDisplayContext& context, bool isNext,
                     bool isExtra) {
    const auto& texts = context.texts;
    const BlockDisplay look = blockDisplay(block, context);
    // Once a block is done or skipped its actual minutes count, 0 when none were recorded; under
    // any other status the plan does. Planned 25 and actual 18 reads 25 before the end and 18
    // after.
    const bool ran = block.status == "done" || block.status == "skipped";
    const std::int64_t minutes = ran ? block.actualMinutes.value_or(0) : block.plannedMinutes;
    return {
        {QStringLiteral("id"), qs(block.id)},
        {QStringLiteral("title"), qs(look.title)},
        {QStringLiteral("icon"), qs(look.icon)},
        {QStringLiteral("colour"), qs(look.colour)},
        {QStringLiteral("status"), qs(block.status)},
        {QStringLiteral("kindText"), qs(texts.lookup("blocks.kind." + block.kind))},
        {QStringLiteral("minutesText"), qs(texts.lookup("common.minutes", {{"count", minutes}}))},
        {QStringLiteral("pinnedText"),
         block.anchored
             ? qs(texts.lookup("blocks.pinnedAt", {{"time", clockTimeOf(block.plannedStart)}}))
             : QString()},
        {QStringLiteral("isNext"), isNext},
        {QStringLiteral("isExtra"), isExtra},
        {QStringLiteral("startName"), qs(texts.lookup("today.startThis") + ": " + look.title)},
    };
}

} // namespace gw
