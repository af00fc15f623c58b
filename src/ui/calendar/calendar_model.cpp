/*
 * Keeps the calendar's month, squares and totals in step with the query, the current date and the
 * store. refresh() settles which month is shown and load() has its figures read in the background;
 * show() then puts them in if that month is still the one shown. Both the empty squares of a new
 * month and the finished figures go through setCells().
 */
#include "ui/calendar/calendar_model.h"

#include "app/app_store.h"
#include "core/dates.h"
#include "storage/day_statistics.h"
#include "ui/calendar/calendar_rules.h"
#include "ui/lists/row_values.h"

namespace gw {
namespace {

QVariantMap cellValues(const CalendarCell& cell) {
    return {{QStringLiteral("blank"), cell.blank},
            {QStringLiteral("date"), qs(cell.date)},
            {QStringLiteral("day"), cell.day},
            {QStringLiteral("level"), cell.level},
            {QStringLiteral("habits"), static_cast<int>(cell.habits)},
            {QStringLiteral("tasks"), static_cast<int>(cell.tasks)},
            {QStringLiteral("today"), cell.today},
            {QStringLiteral("future"), cell.future},
            {QStringLiteral("name"), cell.name}};
}

} // namespace

CalendarModel::CalendarModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), weekdays_(weekdayNames()) {}

void CalendarModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    emit monthChanged();
    // While the screen is hidden or has no store the query is only kept, and the next refresh()
    // reads it. Passing no previous state has the figures read again even when the new query means
    // the same month.
    if (active() && store())
        refresh(store()->state(), nullptr);
}

QString CalendarModel::month() const {
    return qs(month_);
}

QString CalendarModel::title() const {
    return month_.empty() ? QString() : monthTitle(month_);
}

bool CalendarModel::isCurrentMonth() const {
    return !today_.empty() && month_ == monthKey(today_);
}

QString CalendarModel::location(int step) const {
    // Step 0 leads to the current month whichever one is shown; other steps count from the month
    // shown.
    const std::string current = monthKey(today_);
    return calendarLocation(step == 0 ? current : shiftMonth(month_, step), current);
}

void CalendarModel::refresh(const AppState& state, const AppState* previous) {
    const std::string month = shownMonth(query_.toStdString(), state.today);
    // A new date counts as a move even within the same month, because the today and future marks
    // shift with it. The squares are then rebuilt when the new read arrives.
    const bool moved = month != month_ || state.today != today_;
    today_ = state.today;
    if (month != month_) {
        // The new month's squares show at once; their figures follow when read.
        reads_.drop();
        month_ = month;
        setCells(MonthStats{});
    }
    if (moved)
        emit monthChanged();
    if (!previous || moved || state.blocks != previous->blocks ||
        state.habitLogs != previous->habitLogs || state.tasks != previous->tasks)
        load();
}

void CalendarModel::load() {
    const std::string month = month_;
    reads_.read<MonthStats>(
        *store(), [month](Repositories& repos) { return monthProgress(repos, month); },
        [this, month](const MonthStats& stats) { show(month, stats); });
}

void CalendarModel::show(const std::string& month, const MonthStats& stats) {
    // Figures are stored by date, so those of a month left in the meantime would match none of the
    // squares now shown and would blank them.
    if (month != month_)
        return;
    // Never goes back to false, so after a change of month the squares are empty for a while with
    // `ready` still true.
    ready_ = true;
    setCells(stats);
    emit loaded();
}

void CalendarModel::setCells(const MonthStats& stats) {
    QVariantList cells;
    for (const auto& cell : calendarCells(month_, stats, today_))
        cells.append(cellValues(cell));
    cells_ = cells;
    totals_ = totalChips(monthTotals(stats));
    // One signal covers both, sent after both are set, so that a binding never sees new squares
    // beside old totals.
    emit figuresChanged();
}

} // namespace gw
