#pragma once

// The main window's single state and the only writer of its records. Every action runs its
// writes in one database transaction and changes the fields only after the commit, so a failure
// (passed on to the caller with the database's text) leaves rows, events and fields as they were.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/action_queue.h"
#include "app/app_state.h"
#include "app/event_log.h"
#include "app/listener_list.h"
#include "app/record_changes.h"
#include "app/services.h"
#include "core/habits.h"
#include "core/session_builder.h"
#include "storage/clock.h"

namespace gw {

// A block added to a stored plan by hand. An absent projectId lets the rotation choose one for
// a project work block; a present null means no project.
struct NewBlock {
    std::string kind = "work";
    std::optional<std::optional<std::string>> projectId;
    std::optional<std::string> habitId;
    std::optional<std::string> taskId;
    std::string label;
    std::int64_t minutes = 0;
};

// What the welcome tour creates when it finishes: written together, so a failure half-way
// leaves no half-set-up application behind.
struct TourAnswers {
    std::vector<NewProject> projects;
    std::vector<HabitFields> habits;
    SettingsValues settings;
};

class AppStore {
public:
    using Listener = std::function<void(const AppState& state, const AppState& previous)>;
    using Unsubscribe = std::function<void()>;

    explicit AppStore(Clock now = wallClockMs);
    AppStore(Services services, Clock now = wallClockMs);
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    void setServices(Services services);
    // Throws "Services not initialised" before setServices.
    const Services& services() const;

    const AppState& state() const { return state_; }

    // Where the windows and the sync layer run actions, so that they take their turns in order
    // and one that finds the file locked is tried again without freezing the windows.
    ActionQueue& actions() { return actions_; }

    // Listeners hear every published change with the new and the previous state. The returned
    // removal must not be called after the store is gone.
    Unsubscribe subscribe(Listener listener);
    // Announces the current state as changed without changing a field.
    void notifyChanged();

    // The sync signal: separate from the subscription, raised when the timer or the plan
    // changed so that the tray, the alarms and the other windows follow.
    Unsubscribe onSyncNeeded(std::function<void()> listener);
    void notifySync();

    // Start-up and loading.
    void init();
    void reload();
    void loadDay();

    // Sessions.
    std::vector<std::string> suggestFocus() const;
    std::int64_t sessionStart() const;
    std::vector<DraftBlock> draftSession(std::int64_t minutes, const std::string& energy,
                                         const std::vector<std::string>& focusProjectIds,
                                         const std::vector<std::string>& habitIds) const;
    void savePlan(const std::string& energy, const std::vector<std::string>& focusProjectIds,
                  const std::vector<DraftBlock>& drafts, std::int64_t minutes);
    bool sessionLive() const;
    bool sessionLive(std::int64_t now) const;
    void openSessionPrompt();
    void closeSessionPrompt();
    void startSession(std::int64_t minutes, bool starter);
    void continueSession(bool starter = false);
    void quickStart(std::optional<int> starterMinutes = std::nullopt);

    // The running block.
    void startBlock(const std::optional<std::string>& blockId = std::nullopt,
                    std::optional<int> starterMinutes = std::nullopt);
    void togglePause();
    void runActiveFor(int minutes);
    bool extend();
    // `reason` is completed or skipped; `habitResult` full, tiny or skipped.
    void finishActive(const std::string& reason,
                      const std::optional<std::string>& breadcrumb = std::nullopt,
                      const std::optional<std::string>& habitResult = std::nullopt);
    void setAwayGap(std::int64_t ms);
    void resolveAway(bool countIt);
    // The wall clock was moved by `shiftMs` (not time that passed): the running block keeps
    // counting the real time.
    void followClockShift(std::int64_t shiftMs);
    void clearLastFinished();

    // Moments and sounds.
    void celebrate(const std::string& pose, const std::string& text,
                   const nlohmann::json& params = nlohmann::json::object(), bool confetti = false);
    void sound(const std::string& name);
    void dismissMoment();

    // Settings and projects.
    void updateSettings(const SettingsValues& patch);
    Project createProject(const NewProject& input);
    void updateProject(const std::string& id, const ProjectChanges& changes);
    void archiveProject(const std::string& id, bool archived);
    void saveBreadcrumb(const std::string& projectId, const std::string& note);
    void finishTour(const TourAnswers& answers);

    // Habits.
    Habit createHabit(const HabitFields& fields);
    void updateHabit(const std::string& id, const HabitChanges& changes);
    void removeHabit(const std::string& id);
    // `result` is full, tiny or skipped.
    void logHabit(const std::string& habitId, const std::string& result);
    void clearHabit(const std::string& habitId);

    // Editing a stored plan.
    void addBlock(const NewBlock& block);
    std::optional<std::string>
    nextWorkProject(const std::vector<std::string>& focusProjectIds,
                    const std::vector<std::string>& usedProjectIds) const;
    DraftBlock nextTransition(const std::vector<std::string>& extraHabitIds = {}) const;
    void setBlockProject(const std::string& blockId, const std::optional<std::string>& projectId);
    // `step` is -1 (up) or +1 (down).
    void moveBlock(const std::string& blockId, int step);
    void removeBlock(const std::string& blockId);
    void skipPlanned(const std::string& blockId);

    // One-off tasks.
    void refreshTasks();
    // `captured`: saved from the capture window, which its event records.
    Task createTask(const NewTask& input, bool captured = false);
    void updateTask(const std::string& id, const TaskChanges& changes);
    void setTaskDone(const std::string& id, bool done);
    void letGoTask(const std::string& id);
    void moveTask(const std::string& id, const std::string& otherId);
    void doTaskNext(const std::string& id);

    // Parking lot.
    void capture(const std::string& text,
                 const std::optional<std::string>& projectId = std::nullopt);
    void refreshParking();
    void moveParkingToTasks(const std::string& itemId, const std::string& text);
    void moveParkingToProject(const std::string& itemId, const std::string& projectId,
                              const std::string& text);
    void dismissParking(const std::string& itemId);

    // The day.
    void setReflection(const std::string& text);
    // Any day's reflection, the plan found by its date; nothing happens for a day without one.
    void setDayReflection(const std::string& date, const std::string& text);
    void closeDay(const std::optional<std::string>& projectId, const std::string& firstStep);

private:
    enum class Access { None, Read, Write };

    // Runs an action. The outermost one copies the state, runs the body (inside one database
    // transaction unless Access::None), then publishes; nested actions join it.
    void act(Access access, const std::function<void()>& body);
    void publish();

    // The state actions read and write: the working copy while an action runs.
    AppState& work() { return depth_ > 0 ? work_ : state_; }
    const AppState& current() const { return depth_ > 0 ? work_ : state_; }
    Repositories& repos() const;
    EventLog log() const;
    std::int64_t now() const { return now_(); }
    void requestSync() { syncWanted_ = true; }
    void afterCommit(std::function<void()> effect) { effects_.push_back(std::move(effect)); }

    // Start-up: of several blocks stored as active, all but the most recently started end as
    // skipped, with their events, in one transaction; nothing is written when there is one.
    void settleExtraActive();

    // Shared steps.
    void retime();
    void reloadBlocks();
    void reloadHabitLogs();
    void reloadTasks();
    void setActive(const Block& block, const TimerState& timer);
    DayPlan ensurePlan();
    // A stored block (blockId set) or a new one, in a plan being reordered.
    struct PlannedItem {
        std::optional<std::string> blockId;
        DraftBlock draft;
    };
    std::vector<PlannedItem> withTransitions(const std::vector<PlannedItem>& items,
                                             std::optional<std::string> previousKind) const;
    const Project* findProject(const std::string& id) const;
    std::vector<FocusProject> weighted(const std::vector<std::string>& projectIds) const;
    // Stores a running block as finished (status, end, minutes, no timer) with its event; the
    // minutes. An end is never stored before the block's start.
    std::int64_t writeFinish(const Block& block, const TimerState& timer,
                             const std::string& reason);
    // Logs and stores the timer a timer operation gave; false when the operation did not apply.
    bool changeTimer(const TimerState& next, const std::function<void()>& logEvent);

    Services services_;
    bool hasServices_ = false;
    Clock now_;
    AppState state_;
    AppState work_;
    int depth_ = 0;
    bool syncWanted_ = false;
    std::vector<std::function<void()>> effects_;
    std::int64_t momentCount_ = 0;
    ListenerList<const AppState&, const AppState&> listeners_;
    ListenerList<> syncListeners_;
    ActionQueue actions_;
};

} // namespace gw
