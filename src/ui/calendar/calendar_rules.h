#pragma once

// The calendar's decisions: which month the address means, where a move goes, and what each
// square of the month grid shows and is called.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/month_stats.h"

namespace gw {

// The `month` query when it is a real YYYY-MM month, else today's month.
std::string shownMonth(std::string_view query, std::string_view today);

// Moves replace the address: the current month has no query.
QString calendarLocation(std::string_view month, std::string_view currentMonth);

struct CalendarCell {
    bool blank = true;
    std::string date;
    int day = 0;
    int level = 0;
    std::int64_t habits = 0;
    std::int64_t tasks = 0;
    bool today = false;
    bool future = false;
    // What assistive technology announces: the long date, then the figures above 0.
    QString name;
};

// The month's squares, Monday first, in rows of seven: blanks before the 1st and after the last.
std::vector<CalendarCell> calendarCells(std::string_view month, const MonthStats& stats,
                                        std::string_view today);

// The "This month so far" chips for the figures above 0.
QStringList totalChips(const MonthTotals& totals);

// "September 2024".
QString monthTitle(std::string_view month);

// Monday to Sunday, abbreviated.
QStringList weekdayNames();

} // namespace gw
