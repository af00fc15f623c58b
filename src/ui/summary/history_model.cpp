#include "ui/summary/history_model.h"

#include "app/app_store.h"
#include "core/texts.h"
#include "storage/day_statistics.h"
#include "ui/lists/row_values.h"
#include "ui/summary/summary_rules.h"

#include <QLoggingCategory>

#include <algorithm>

namespace gw {
namespace {

Q_LOGGING_CATEGORY(lcHistory, "gladwhirl.ui.history", QtInfoMsg)

QVariantList historyRows(const std::vector<DaySummary>& days) {
    // The longest day sets the scale: days of 30, 60 and 0 minutes get the fractions 0.5, 1 and 0.
    std::int64_t largest = 0;
    for (const auto& day : days)
        largest = std::max(largest, day.focusMinutes);
    QVariantList rows;
    for (const auto& day : days)
        rows.append(QVariantMap{
            {QStringLiteral("date"), qs(day.date)},
            {QStringLiteral("label"), shortDate(day.date)},
            {QStringLiteral("minutes"), qs(t("common.minutes", {{"count", day.focusMinutes}}))},
            {QStringLiteral("fraction"), barFraction(day.focusMinutes, largest)},
            {QStringLiteral("habits"), static_cast<int>(day.habitsKept.size())}});
    return rows;
}

} // namespace

HistoryModel::HistoryModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {}

void HistoryModel::refresh(const AppState&, const AppState* previous) {
    if (previous)
        return;
    reads_.read<std::vector<DaySummary>>(
        *store(),
        [](Repositories& repos) {
            return repos.db.readTransaction([&] {
                std::vector<DayPlan> unreadable;
                const auto plans = readableDayPlans(repos.dayPlans.list(kDaysShown), &unreadable);
                for (const auto& plan : unreadable)
                    qCWarning(lcHistory).noquote()
                        << "[gladwhirl] day plan" << qs(plan.id) << "left out of history: its date"
                        << qs(plan.date) << "is not a day";
                std::vector<DaySummary> days;
                for (const auto& plan : plans)
                    days.push_back(daySummary(repos, plan));
                return days;
            });
        },
        [this](const std::vector<DaySummary>& days) {
            rows_ = historyRows(days);
            ready_ = true;
            emit changed();
            emit loaded();
        });
}

} // namespace gw
