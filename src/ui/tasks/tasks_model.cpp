/*
 * Fills the four task lists and the two plain values of the screen from each new state. The open
 * groups come from one triage call and the ticked tasks from a separate pass, and both go through
 * taskRows with one shared context. The lists are set on each refresh, while the title and the
 * session flag signal only when they differ.
 */
#include "ui/tasks/tasks_model.h"

#include "app/app_store.h"
#include "core/task_triage.h"
#include "core/texts.h"
#include "ui/lists/row_values.h"
#include "ui/tasks/task_rows.h"

namespace gw {

TasksModel::TasksModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), today_(taskRowFields()),
      soon_(taskRowFields()), later_(taskRowFields()), done_(taskRowFields()) {}

void TasksModel::refresh(const AppState& state, const AppState*) {
    // Read once, so that the nudges and the session check judge by the same moment.
    const std::int64_t at = now();
    const TaskRowContext context{state.today, at, state.settings.taskNudgeDays, englishTexts()};
    const TaskGroups groups = groupTasksByUrgency(state.tasks, state.today);
    today_.setRows(taskRows(groups.today, context, true));
    soon_.setRows(taskRows(groups.soon, context, true));
    later_.setRows(taskRows(groups.later, context, true));

    std::vector<Task> ticked;
    for (const Task& task : state.tasks) {
        if (task.done)
            ticked.push_back(task);
    }
    // Ticked rows get no neighbours, so their aboveId and belowId stay empty.
    done_.setRows(taskRows(ticked, context, false));
    const QString title =
        qs(t("tasks.doneToday", {{"count", static_cast<std::int64_t>(ticked.size())}}));
    if (title != doneTitle_) {
        doneTitle_ = title;
        Q_EMIT doneTitleChanged();
    }
    const bool live = store() && store()->sessionLive(at);
    if (live != sessionLive_) {
        sessionLive_ = live;
        Q_EMIT sessionLiveChanged();
    }
}

} // namespace gw
