/*
 * Shows one day's review: the header follows the store state at once, the rest comes from a
 * background read. setDate and store changes both lead to refresh, which settles the day and calls
 * load where needed; show takes the result if that day is still the shown one. An empty date
 * follows the store's today, so the screen moves on when the day changes.
 */
#include "ui/summary/summary_model.h"

#include "app/app_store.h"
#include "core/plain_text.h"
#include "core/texts.h"
#include "storage/day_statistics.h"
#include "ui/lists/row_values.h"
#include "ui/summary/summary_rules.h"

namespace gw {

SummaryModel::SummaryModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {}

void SummaryModel::setDate(const QString& date) {
    if (date == date_)
        return;
    date_ = date;
    emit changed();
    // The null previous state forces a read even when the day stays the same, as when an empty
    // date is replaced by today's own key.
    if (active() && store())
        refresh(store()->state(), nullptr);
}

QString SummaryModel::title() const {
    return isToday() ? qs(t("summary.title"))
                     : qs(t("summary.titleFor", {{"date", longDate(shownDay_).toStdString()}}));
}

QString SummaryModel::toReview() const {
    if (!isToday() || summary_.parkingToReview <= 0)
        return {};
    return qs(t("summary.toReview", {{"count", summary_.parkingToReview}}));
}

void SummaryModel::refresh(const AppState& state, const AppState* previous) {
    const std::string day = date_.isEmpty() ? state.today : date_.toStdString();
    // Compared before the members take the new values. isToday and showCloseDay depend on them, so
    // a change is announced even when no read follows.
    const bool headerMoved = state.today != today_ || state.dayClose.closedToday != closedToday_;
    today_ = state.today;
    closedToday_ = state.dayClose.closedToday;
    const bool dayMoved = day != shownDay_;
    if (dayMoved) {
        // Until the new day is read, the old day's wins must not pass for it.
        reads_.drop();
        ready_ = false;
        shownDay_ = day;
    }
    if (dayMoved || headerMoved)
        emit changed();
    // The null test comes first because the later comparisons dereference previous.
    if (!previous || dayMoved || state.blocks != previous->blocks ||
        state.habitLogs != previous->habitLogs || state.parkingOpen != previous->parkingOpen)
        load();
}

void SummaryModel::load() {
    // A copy, because the query runs on the worker thread while shownDay_ may change on this one;
    // show also needs the day the read was made for.
    const std::string day = shownDay_;
    reads_.read<Day>(
        *store(),
        [day](Repositories& repos) {
            Day loaded;
            loaded.plan = repos.dayPlans.getByDate(day);
            if (loaded.plan)
                loaded.summary = daySummary(repos, *loaded.plan);
            return loaded;
        },
        [this, day](const Day& read) { show(day, read); });
}

void SummaryModel::show(const std::string& day, const Day& read) {
    if (day != shownDay_)
        return;
    plan_ = read.plan;
    summary_ = read.summary;
    QStringList wins;
    for (const auto& line : winLines(summary_))
        wins.append(qs(line));
    wins_ = wins;
    focusRows_ = gw::focusRows(summary_);
    habits_ = habitChips(summary_);
    reflection_ = plan_ ? qs(plan_->reflection) : QString();
    ready_ = true;
    emit changed();
    emit loaded();
}

bool SummaryModel::saveReflection(const QString& text) {
    // plan_ is empty for a day without a plan and before the first read; nothing is saved then.
    if (!plan_)
        return false;
    const std::string typed = text.toStdString();
    const std::string line(trimmed(typed));
    // The day and the kind of save are settled before the attempt, so a refresh during it cannot
    // redirect the line.
    const bool today = isToday();
    const std::string day = shownDay_;
    const bool saved = attempt("reflection", [&](AppStore& store) {
        if (today)
            store.setReflection(line);
        else
            store.setDayReflection(day, line);
    });
    // Updated here because a new reflection is not among the changes that make refresh read again.
    if (saved && reflection_ != qs(line)) {
        reflection_ = qs(line);
        emit changed();
    }
    return saved;
}

} // namespace gw
