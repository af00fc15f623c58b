#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

#include "core/block_display.h"
#include "core/records.h"
#include "ui/plan/draft_edits.h"

namespace gw {

// The choices of a block's project drop-down, {id, label}: the live projects that are active or
// the block's own, after "Work" (id "") when the block has none.
QVariantList projectOptions(const std::vector<Project>& projects,
                            const std::optional<std::string>& current, const TextCatalogue& texts);

// The habits a block can be added for, {id, label}: each active habit's icon and name.
QVariantList habitOptions(const std::vector<Habit>& habits);

// One row of the draft list, keyed by the draft's key. Whether it can move up or down: an
// unpinned block with another unpinned one on that side.
struct DraftMoves {
    bool up = false;
    bool down = false;
};
QStringList draftRowFields();
QVariantMap draftRow(const KeyedDraft& item, const BlockDisplayContext& context, DraftMoves moves);

// A stored block's row (see blockRow) with its project drop-down when it is waiting project work.
QStringList sessionRowFields();
QVariantMap sessionRow(const Block& block, const BlockDisplayContext& context, bool isNext,
                       bool isExtra);

} // namespace gw
