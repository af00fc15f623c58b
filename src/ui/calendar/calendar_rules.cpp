/*
 * Holds the calendar's rules as functions without state: which month a query means, the address of
 * a month, the squares of its grid and the wording around them. Months are "YYYY-MM" and dates
 * "YYYY-MM-DD" text, so comparing the text also compares the dates. Figures come in by date, and a
 * figure of zero is left out of the wording.
 */
#include "ui/calendar/calendar_rules.h"

#include "core/dates.h"
#include "core/session_length.h"
#include "core/texts.h"
#include "ui/lists/row_values.h"
#include "ui/summary/summary_rules.h"

#include <QDate>
#include <QLocale>

#include <cctype>

namespace gw {
namespace {

// Fixed, so that month and weekday names stay English like the texts beside them, whatever the
// system's locale.
QLocale interfaceLocale() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Checks shape and range, since the query is free text: "2024-05" passes, while "2024-5" fails on
// length and "2024-13" on the month.
bool isMonthKey(std::string_view text) {
    if (text.size() != 7 || text[4] != '-')
        return false;
    // Position 4 is the dash checked above. The cast matters because std::isdigit is undefined for
    // negative values, which a plain char may hold for non-ASCII text.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    return month >= 1 && month <= 12;
}

QString focusText(std::int64_t minutes) {
    return qs(t("calendar.focus",
                {{"length", formatSessionLength(static_cast<double>(minutes), englishTexts())}}));
}

QString squareName(const std::string& date, const DayFigures& figures, bool future) {
    QString name = longDate(date);
    // A day still to come is named by its date alone, even if figures exist for it.
    if (future)
        return name;
    if (figures.focusMinutes > 0)
        name += QStringLiteral(", ") + focusText(figures.focusMinutes);
    if (figures.habitsKept > 0)
        name +=
            QStringLiteral(", ") + qs(t("calendar.habitsKept", {{"count", figures.habitsKept}}));
    if (figures.tasksDone > 0)
        name += QStringLiteral(", ") + qs(t("calendar.tasksDone", {{"count", figures.tasksDone}}));
    return name;
}

} // namespace

std::string shownMonth(std::string_view query, std::string_view today) {
    // An empty or malformed query falls back to the month of `today`.
    return isMonthKey(query) ? std::string(query) : monthKey(today);
}

QString calendarLocation(std::string_view month, std::string_view currentMonth) {
    // The current month gets the bare address. With no month in the query, shownMonth() follows
    // the date, so the page moves on by itself when a new month begins.
    return month == currentMonth ? QStringLiteral("/calendar")
                                 : QStringLiteral("/calendar?month=") + qs(std::string(month));
}

std::vector<CalendarCell> calendarCells(std::string_view month, const MonthStats& stats,
                                        std::string_view today) {
    std::vector<CalendarCell> cells;
    for (const auto& row : monthGrid(month, 1)) {
        for (const auto& date : row) {
            CalendarCell cell;
            if (date) {
                const auto found = stats.find(*date);
                // A day without an entry gets default figures, which is how an empty MonthStats
                // still yields a full month of squares.
                const DayFigures figures = found != stats.end() ? found->second : DayFigures{};
                cell.blank = false;
                cell.date = *date;
                cell.day = parseDateKey(*date).d;
                cell.level = heatLevel(figures.focusMinutes);
                cell.habits = figures.habitsKept;
                cell.tasks = figures.tasksDone;
                cell.today = *date == today;
                // Works on text because the parts are zero-padded and run from year to day:
                // "2024-05-10" sorts after "2024-05-09".
                cell.future = *date > today;
                cell.name = squareName(*date, figures, cell.future);
            }
            // Places without a date are added too, as blank cells, so the flat list keeps the
            // grid's columns aligned.
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

QStringList totalChips(const MonthTotals& totals) {
    // A month with nothing recorded gives an empty list, not chips reading zero.
    QStringList chips;
    if (totals.focusMinutes > 0)
        chips.append(focusText(totals.focusMinutes));
    if (totals.daysWithFocus > 0)
        chips.append(qs(t("calendar.daysWithFocus", {{"count", totals.daysWithFocus}})));
    if (totals.habitsKept > 0)
        chips.append(qs(t("calendar.habitsKept", {{"count", totals.habitsKept}})));
    if (totals.tasksDone > 0)
        chips.append(qs(t("calendar.tasksDone", {{"count", totals.tasksDone}})));
    return chips;
}

QString monthTitle(std::string_view month) {
    // parseDateKey() is given a full date, so the first of the month is added: "2024-05" becomes
    // "2024-05-01" and reads "May 2024".
    const DateParts parts = parseDateKey(std::string(month) + "-01");
    return interfaceLocale().toString(QDate(parts.y, parts.m, 1), QStringLiteral("MMMM yyyy"));
}

QStringList weekdayNames() {
    QStringList names;
    // Qt counts weekdays from 1 for Monday to 7 for Sunday, so the names start with Monday.
    for (int day = 1; day <= 7; ++day)
        names.append(interfaceLocale().dayName(day, QLocale::ShortFormat));
    return names;
}

} // namespace gw
