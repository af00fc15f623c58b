#pragma once

// The Plan screen's decisions that follow from the address and the draft's numbers.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/texts.h"

namespace gw {

// The builder shows when today has no plan, or when the address asks for a new session.
bool showsBuilder(bool hasPlan, std::string_view newQuery);

// The length the builder starts with: the address's positive number of minutes (rounded, kept
// within the session bounds), else the usual session length.
std::int64_t builderMinutes(std::string_view minutesQuery, std::int64_t sessionMinutes);

// A habit block's length: the habit's own, or 5 minutes when it has none.
std::int64_t habitBlockMinutes(std::int64_t defaultMinutes);

// The line over the draft comparing its planned minutes with the session's length.
struct BudgetLine {
    std::string text;
    bool fits = true;

    bool operator==(const BudgetLine&) const = default;
};
BudgetLine budgetLine(std::int64_t plannedMinutes, std::int64_t sessionMinutes,
                      const TextCatalogue& texts);

} // namespace gw
