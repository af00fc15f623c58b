/*
 * Pure functions that turn the address's query text and some minute counts into the Plan screen's
 * choices and its budget line. Unusable input leads to a default value, not to an error.
 */
#include "ui/plan/plan_rules.h"

#include "core/session_length.h"

#include <cmath>
#include <cstdlib>

namespace gw {

bool showsBuilder(bool hasPlan, std::string_view newQuery) {
    return !hasPlan || newQuery == "1";
}

std::int64_t builderMinutes(std::string_view minutesQuery, std::int64_t sessionMinutes) {
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(minutesQuery);
    char* end = nullptr;
    const double minutes = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    // The whole text must be a number: "45min" stops strtod before the end and is refused, and
    // "inf" is read in full but is not finite.
    const bool number =
        !text.empty() && end == text.c_str() + text.size() && std::isfinite(minutes);
    // A negative length is as meaningless as 0; both fall back.
    return number && minutes > 0 ? clampSessionMinutes(minutes) : sessionMinutes;
}

std::int64_t habitBlockMinutes(std::int64_t defaultMinutes) {
    return defaultMinutes > 0 ? defaultMinutes : 5;
}

BudgetLine budgetLine(std::int64_t plannedMinutes, std::int64_t sessionMinutes,
                      const TextCatalogue& texts) {
    // With a session of 90 minutes, 100 planned gives 10 and the over text, while 80 gives -10 and
    // the under text; both show a difference of 10.
    const std::int64_t diff = plannedMinutes - sessionMinutes;
    const std::string length = formatSessionLength(static_cast<double>(sessionMinutes), texts);
    if (diff == 0)
        return {texts.lookup("plan.budgetFits", {{"length", length}}), true};
    const std::string apart = formatSessionLength(static_cast<double>(std::llabs(diff)), texts);
    return {texts.lookup(diff > 0 ? "plan.budgetOver" : "plan.budgetUnder",
                         {{"diff", apart}, {"length", length}}),
            false};
}

} // namespace gw
