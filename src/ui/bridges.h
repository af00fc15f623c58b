#pragma once

#include "ui/actions/action_failures.h"
#include "ui/appearance.h"
#include "ui/calendar/calendar_model.h"
#include "ui/capture/capture_model.h"
#include "ui/drawn/drawn_geometry.h"
#include "ui/focus/away_model.h"
#include "ui/focus/focus_model.h"
#include "ui/habits/habit_actions.h"
#include "ui/habits/habit_editor.h"
#include "ui/habits/habit_suggestions.h"
#include "ui/habits/habits_model.h"
#include "ui/help/help_model.h"
#include "ui/mascot_art_bridge.h"
#include "ui/mini/mini_timer_model.h"
#include "ui/onboarding/tour_model.h"
#include "ui/parking/parking_lot.h"
#include "ui/plan/plan_builder.h"
#include "ui/plan/plan_model.h"
#include "ui/projects/project_page_model.h"
#include "ui/projects/projects_model.h"
#include "ui/session/session_prompt_model.h"
#include "ui/settings/settings_model.h"
#include "ui/shell/organise_state.h"
#include "ui/shell/page_windows.h"
#include "ui/shell/router.h"
#include "ui/shell/shell_key_filter.h"
#include "ui/shell/shell_model.h"
#include "ui/shutdown/shutdown_model.h"
#include "ui/summary/history_model.h"
#include "ui/summary/summary_model.h"
#include "ui/system_appearance.h"
#include "ui/tasks/task_actions.h"
#include "ui/tasks/tasks_model.h"
#include "ui/texts_bridge.h"
#include "ui/today/today_model.h"

#include <functional>
#include <vector>

class QQmlEngine;

namespace gw {

class AppStore;

// The C++ objects the screens bind to, registered as singletons with every engine that asks.
class UiBridges {
public:
    // `startup` is what the windows read the start-up state from (state, errorText, reload()).
    // `now` is the screens' clock (a fixed one for screenshots).
    explicit UiBridges(QObject& startup, Clock now = wallClockMs);

    ~UiBridges();

    // What an engine needs besides the singletons: the icon and shadow image providers.
    static void attach(QQmlEngine& engine);
    // The same for the small windows' engine, whose `Appearance` is the desktop's.
    static void attachFollowingSystem(QQmlEngine& engine);

    // Follows the store (theme and motion settings, the shell); null when the store goes away.
    void follow(AppStore* store);

    const Clock now;
    Appearance appearance;
    SystemAppearance systemAppearance{appearance};
    TextsBridge texts;
    MascotArtBridge mascotArt;
    DrawnGeometry drawnGeometry;
    ActionFailures failures;
    // The one second-by-second clock of the pill, the disc and the clock texts.
    SecondTick secondTick{now};
    ShellModel shell{failures, secondTick, now};
    TodayModel today{failures, secondTick, now};
    SessionPromptModel sessionPrompt{failures, now};
    TaskActions taskActions{failures, now};
    HabitActions habitActions{failures, now};
    HabitsModel habits{failures, now};
    HabitSuggestions habitSuggestions{failures, now};
    HabitEditor habitEditor{failures, now};
    FocusModel focus{failures, secondTick, now};
    AwayModel away{failures, now};
    MiniTimerModel mini{failures, secondTick, now};
    CaptureModel capture{failures, now};
    ParkingLot parking{failures, now};
    HelpModel help{failures, now};
    SettingsModel settings{failures, now};
    TourModel tour{failures, now};
    SummaryModel summary{failures, now};
    HistoryModel history{failures, now};
    CalendarModel calendar{failures, now};
    ShutdownModel shutdown{failures, now};
    PlanModel plan{failures, now};
    PlanBuilder planBuilder{failures, now};
    ProjectsModel projects{failures, now};
    ProjectPageModel project{failures, now};
    TasksModel tasks{failures, now};
    Router router;
    OrganiseState organise{OrganiseState::defaultFilePath(), router};
    ShellKeyFilter shellKeys{router, shell};
    PageWindows pageWindows;

private:
    // Registers a screen's model for QML under `name` and lets it follow the store.
    void addScreenModel(const char* name, ScreenModel& model);

    std::vector<ScreenModel*> screenModels_;
    std::function<void()> unsubscribe_;
};

} // namespace gw
