#pragma once

// What the wins and past-days screens show of a day's review, as texts and bar fractions.

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <string>
#include <vector>

#include "core/day_review.h"

namespace gw {

// A bar's filled part: value over the largest value of its list, that largest taken as at least
// 1 so that a list of empty days draws empty bars rather than dividing by zero.
double barFraction(std::int64_t value, std::int64_t largest);

// Each win as the sentence the user reads, in the review's order.
std::vector<std::string> winLines(const DaySummary& summary);

// "Where your focus went": {label, icon, colour, minutes, fraction}; work without a project reads
// "Open focus" with the target icon, a project without an icon gets it too.
QVariantList focusRows(const DaySummary& summary);

// Habits kept: {name, icon, tiny}.
QVariantList habitChips(const DaySummary& summary);

// The day in the forms these screens use: "Tuesday, December 15" and "Tue, Dec 15".
QString longDate(const std::string& dateKey);
QString shortDate(const std::string& dateKey);

} // namespace gw
