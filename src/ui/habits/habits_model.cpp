/*
 * Rebuilds the habit cards whenever one of the state values they are made from changes.
 */
#include "ui/habits/habits_model.h"

#include "core/texts.h"
#include "ui/habits/habit_cards.h"

namespace gw {

HabitsModel::HabitsModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), habits_(habitCardFields()) {}

void HabitsModel::refresh(const AppState& state, const AppState* previous) {
    // The date is an input too: a new day rebuilds the cards even when no habit or log changed.
    if (previous && state.habits == previous->habits && state.habitLogs == previous->habitLogs &&
        state.today == previous->today)
        return;
    habits_.setRows(habitCardRows(state.habits, state.habitLogs, state.today, englishTexts()));
}

} // namespace gw
