#include "ui/focus/focus_model.h"

#include "app/app_store.h"
#include "app/sync_rules.h"
#include "core/block_rules.h"
#include "core/day_rules.h"
#include "core/feature_flags.h"
#include "core/habit_sentence.h"
#include "core/plain_text.h"
#include "core/task_triage.h"
#include "core/texts.h"
#include "ui/actions/action_failures.h"
#include "ui/shell/focus_target.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace gw {
namespace {

// Whether the block's project is gone, so a note for it has nowhere to be kept.
bool projectGone(const AppState& state, const Block& block) {
    return block.projectId &&
           std::none_of(state.projects.begin(), state.projects.end(),
                        [&](const Project& project) { return project.id == *block.projectId; });
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString text(std::string_view key, const TextParams& params = {}) {
    return qs(t(key, params));
}

// Gives null for a missing id, an unknown id and a deleted record alike, so callers need one
// check. The pointer aims into `records` and holds only while that vector is unchanged.
template <typename Record>
const Record* findLive(const std::vector<Record>& records, const std::optional<std::string>& id) {
    if (!id)
        return nullptr;
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.id == *id && !record.deletedAt;
    });
    return found == records.end() ? nullptr : &*found;
}

// Lets callers rebuild a whole map freely: the field is replaced and its signal raised only when
// the content differs, so an unchanged refresh or tick redraws nothing.
void assign(QVariantMap& field, QVariantMap next, FocusModel* model,
            void (FocusModel::*changed)()) {
    if (field == next)
        return;
    field = std::move(next);
    Q_EMIT(model->*changed)();
}

QVariantMap displayMap(const BlockDisplay& display) {
    return {
        {"title", qs(display.title)}, {"icon", qs(display.icon)}, {"colour", qs(display.colour)}};
}

QString bellTitle(BellCard card, int starterMinutes) {
    switch (card) {
    case BellCard::Cap:
        return text("focus.capTitle");
    case BellCard::Starter:
        return text("focus.starterDone", {{"count", starterMinutes}});
    case BellCard::StillFlying:
        return text("focus.stillFlying");
    case BellCard::None:
        break;
    }
    return {};
}

QString bellBody(BellCard card, std::int64_t extendMinutes) {
    switch (card) {
    case BellCard::Cap:
        return text("focus.capBody");
    case BellCard::Starter:
        return text("focus.starterDoneBody", {{"minutes", extendMinutes}});
    case BellCard::StillFlying:
        return text("focus.stillFlyingBody", {{"minutes", extendMinutes}});
    case BellCard::None:
        break;
    }
    return {};
}

QString bellCardName(BellCard card) {
    switch (card) {
    case BellCard::Cap:
        return QStringLiteral("cap");
    case BellCard::Starter:
        return QStringLiteral("starter");
    case BellCard::StillFlying:
        return QStringLiteral("stillFlying");
    case BellCard::None:
        break;
    }
    return {};
}

} // namespace

// These names match the keys of the rows that applyQuickTasks() builds; a key changed there must
// change here too.
QStringList FocusModel::taskFields() {
    return {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("first"),
            QStringLiteral("checkName")};
}

FocusModel::FocusModel(ActionFailures& failures, SecondTick& ticks, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), ticks_(ticks) {
    // The disc is drawn only while the screen shows.
    connect(this, &ScreenModel::activeChanged, this, [this] {
        // Only the stop is handled here: following starts again in applyRunning(), when a refresh
        // finds a running timer.
        if (!active())
            ticks_.unfollow(this);
    });
}

void FocusModel::refresh(const AppState& state, const AppState* previous) {
    // A fresh visit starts the screen's own state afresh, as does a new block.
    if (!previous)
        blockId_.reset();
    const QString view = qs(std::string(focusViewName(focusViewOf(state))));
    applyRunning(state);
    applyTransition(state);
    applyNothing(state);
    // Comes last, so that whoever switches on viewChanged finds the maps of the new view already
    // filled.
    if (view != view_) {
        view_ = view;
        Q_EMIT viewChanged();
    }
}

// Copies into members what the ticks need between refreshes (the timer, its settings, the block
// type, whether the task is open), then builds the block map and ends in applyTimer(), which
// brings the timer and step maps up to date.
void FocusModel::applyRunning(const AppState& state) {
    // Without a block the maps are emptied, and the missing runningTimer_ also makes eventFilter()
    // and openWrap() do nothing.
    if (!state.active) {
        blockId_.reset();
        runningTimer_.reset();
        phase_.reset();
        ticks_.unfollow(this);
        assign(block_, {}, this, &FocusModel::blockChanged);
        assign(timer_, {}, this, &FocusModel::timerChanged);
        assign(steps_, {}, this, &FocusModel::stepsChanged);
        return;
    }
    const Block& block = state.active->block;
    // The fields are set directly here: setWrapOpen() would run applyTimer() while runningTimer_
    // still belongs to the previous block. Without an earlier phase_, a block first seen in its
    // wrap-up raises no headsUp.
    if (blockId_ != block.id) {
        wrapOpen_ = false;
        phase_.reset();
        setNote({});
    }
    blockId_ = block.id;
    type_ = blockTypeOf(block);
    const Settings& settings = state.settings;
    const Task* task = findLive(state.tasks, block.taskId);
    const Project* project = findLive(state.projects, block.projectId);
    const Habit* habit =
        type_ == BlockType::Habit ? findLive(state.habits, block.habitId) : nullptr;
    taskOpen_ = task && !task->done;
    starterMinutes_ = settings.starterMinutes;
    timerConfig_ = timerConfigFrom(settings);
    runningTimer_ = state.active->timer;

    // Runs before the map is built because its result picks the text for an empty list.
    const bool tickedAny = applyQuickTasks(state);
    const BlockDisplay display = activeDisplay(state, englishTexts()).value_or(BlockDisplay{});
    const std::string nextStep = project ? project->nextStep : std::string();
    QVariantMap map = displayMap(display);
    // The purpose of a task block is its task's title, or the display title when the task is not
    // found. Any other block shows its project's next step, or a set text when there is none.
    map.insert({
        {"id", qs(block.id)},
        {"type", qs(std::string(blockTypeName(type_)))},
        {"isWork", isWorkType(type_)},
        {"purposeLabel",
         text(type_ == BlockType::Task ? "focus.taskLabel" : "focus.nextStepLabel")},
        {"purposeText", type_ == BlockType::Task ? qs(task ? task->title : display.title)
                        : nextStep.empty()       ? text("focus.nextStepEmpty")
                                                 : qs(nextStep)},
        {"hasHabit", habit != nullptr},
        {"habitFull", habit ? qs(habitSentence(*habit, englishTexts())) : QString()},
        {"habitTiny",
         habit && !habit->tinyVersion.empty() ? qs(habit->tinyVersion) : QStringLiteral("—")},
        {"taskPrompt", text("focus.taskDonePrompt", {{"title", task ? task->title : ""}})},
        {"notePlaceholder", nextStep.empty() ? text("focus.breadcrumbPlaceholder") : qs(nextStep)},
        {"noteHint", text("focus.breadcrumbHint", {{"keys", onMac() ? "⌘↵" : "Ctrl+Enter"}})},
        {"soundOn", settings.focusSound},
        {"soundText",
         text(settings.focusSoundKind == "white" ? "focus.soundWhite" : "focus.soundPink")},
        {"showNumbers", settings.showTimerNumbers},
        {"starterMinutes", settings.starterMinutes},
        {"resumeForText", text("focus.resumeFor", {{"count", settings.starterMinutes}})},
        {"quickTasksEmptyText",
         text(tickedAny ? "focus.quickTasksAllDone" : "focus.quickTasksEmpty")},
    });
    assign(block_, std::move(map), this, &FocusModel::blockChanged);

    // Followed anew on each refresh because a pause moves the origin: a start at 10000 with 2500
    // ms paused counts from 12500, so ticks fall just after 13500, 14500 and so on.
    if (runningTimer_->status == TimerStatus::Running)
        ticks_.follow(this, &FocusModel::tick, SecondTick::originOf(*runningTimer_));
    else
        ticks_.unfollow(this);
    applyTimer();
}

void FocusModel::tick() {
    applyTimer();
}

// Derives the view from the stored timer and the clock instead of counting ticks, so a late or
// missed tick leaves no error behind. The steps are rebuilt too, as they depend on the phase.
void FocusModel::applyTimer() {
    if (!runningTimer_)
        return;
    const TimerView view = viewTimer(*runningTimer_, now(), timerConfig_);
    const bool starter = isShortRun(*runningTimer_);
    const std::int64_t extendMinutes = view.nextExtensionMs / MINUTE_MS;
    const std::string phase(timerPhaseName(view.phase));
    // The disc shows what is left: a progress of 0.25 gives a remaining of 0.75.
    assign(timer_,
           {{"remaining", 1.0 - view.progress},
            {"phase", qs(phase)},
            {"clockText", qs(discClockText(view))},
            {"phaseText", text("focus.phase." + phase)},
            {"label", text("focus.timerLabel", {{"count", minutesLeft(view)}})},
            {"paused", view.phase == TimerPhase::Paused},
            {"canExtend", view.canExtend},
            {"extendText", text("focus.extend", {{"minutes", extendMinutes}})},
            {"extendButtonText", text("focus.extendBtn", {{"minutes", extendMinutes}})}},
           this, &FocusModel::timerChanged);

    const RunningParts parts = runningParts({type_, view, wrapOpen_, starter, taskOpen_});
    assign(steps_,
           {{"wrapOpen", wrapOpen_},
            {"soundToggle", parts.soundToggle},
            {"resumeFor", parts.resumeFor},
            {"extend", parts.extend},
            {"opensWrapUp", parts.opensWrapUp},
            {"bellCard", bellCardName(parts.bellCard)},
            {"bellTitle", bellTitle(parts.bellCard, starterMinutes_)},
            {"bellBody", bellBody(parts.bellCard, extendMinutes)},
            {"noteCard", parts.noteCard},
            {"noteKeepGoing", parts.noteKeepGoing},
            {"taskStep", parts.taskStep},
            {"taskDoneAsk", parts.taskDoneAsk},
            {"stepKeepGoing", parts.stepKeepGoing},
            {"habitStep", parts.habitStep}},
           this, &FocusModel::stepsChanged);

    // Compares with the phase of the previous call, so it must run before phase_ is overwritten.
    // Staying in WrapUp does not count again, and neither does a first look, when phase_ is empty.
    const bool enteredWrapUp =
        phase_ && *phase_ != TimerPhase::WrapUp && view.phase == TimerPhase::WrapUp;
    phase_ = view.phase;
    if (enteredWrapUp && type_ == BlockType::ProjectWork)
        Q_EMIT headsUp();
}

// The two lists come from different sources: quickTasksList() picks the waiting tasks, while the
// ticked ones are filtered here, keeping done quick tasks that have no project and are not
// deleted. The result tells whether any are ticked.
bool FocusModel::applyQuickTasks(const AppState& state) {
    auto row = [](const Task& task, bool first, const char* checkKey) {
        return QVariantMap{{"id", qs(task.id)},
                           {"title", qs(task.title)},
                           {"first", first},
                           {"checkName", text(checkKey, {{"title", task.title}})}};
    };
    std::vector<QVariantMap> waiting;
    // `waiting` is still empty for the first row only, which is how that row alone gets `first`.
    for (const Task& task : quickTasksList(state.tasks, state.today))
        waiting.push_back(row(task, waiting.empty(), "tasks.markDone"));
    std::vector<QVariantMap> ticked;
    for (const Task& task : state.tasks) {
        if (task.done && !task.deletedAt && !task.projectId && task.size == "quick")
            ticked.push_back(row(task, false, "tasks.markUndone"));
    }
    const bool tickedAny = !ticked.empty();
    quickTasks_.setRows(std::move(waiting));
    tickedTasks_.setRows(std::move(ticked));
    return tickedAny;
}

void FocusModel::applyTransition(const AppState& state) {
    // Without a finished block the next block's id goes too, which makes startNext() do nothing.
    if (!state.lastFinished) {
        nextBlockId_.reset();
        assign(transition_, {}, this, &FocusModel::transitionChanged);
        return;
    }
    const TransitionLook look = transitionLook(*state.lastFinished);
    QVariantMap map{
        {"pose", qs(look.pose)},
        {"title", text(look.headingKey)},
        {"parkingReview", isFlagOn("parkingReviewAtTransitions", state.settings.featureFlags) &&
                              state.parkingOpen > 0},
    };
    const std::optional<Block> next = nextPendingBlock(state.blocks);
    // startNext() starts this stored id, so the block that starts is the one the card names.
    nextBlockId_ = next ? std::optional(next->id) : std::nullopt;
    // The keys added below exist only when hasNext is true, so a reader has to check it first.
    map.insert("hasNext", next.has_value());
    if (next) {
        const BlockDisplay display =
            blockDisplay(*next, {state.projects, state.habits, state.tasks, englishTexts()});
        const Project* project = findLive(state.projects, next->projectId);
        const bool work = next->kind == "work";
        map.insert({
            {"nextTitle", qs(display.title)},
            {"nextIcon", qs(display.icon)},
            {"nextColour", qs(display.colour)},
            {"minutesText", text("common.minutes", {{"count", next->plannedMinutes}})},
            {"note", work && project ? qs(project->nextStep).trimmed() : QString()},
            {"isWork", work},
            {"startText", text("transition.startNext", {{"title", display.title}})},
            {"starterMinutes", state.settings.starterMinutes},
        });
    }
    assign(transition_, std::move(map), this, &FocusModel::transitionChanged);
}

void FocusModel::applyNothing(const AppState& state) {
    // The plan is tested first because the session check dereferences it. The answer depends on
    // now() but is worked out only in a refresh, so time passing alone does not change it.
    const bool live =
        state.plan &&
        isSessionLive(state.blocks, *state.plan, now(), state.settings.sessionGapMinutes) &&
        nextPendingBlock(state.blocks).has_value();
    assign(nothing_,
           {{"live", live},
            {"body", text(live ? "focus.nothingBody" : "focus.nothingBodySession")},
            {"startText", text(live ? "today.startNext" : "today.startSession")},
            {"starterMinutes", state.settings.starterMinutes}},
           this, &FocusModel::nothingChanged);
}

void FocusModel::setNote(const QString& note) {
    if (note == note_)
        return;
    note_ = note;
    Q_EMIT noteChanged();
}

// The flag is an input of runningParts(), so the steps are derived again at once instead of at the
// next tick, which a paused timer would not get.
void FocusModel::setWrapOpen(bool open) {
    if (open == wrapOpen_)
        return;
    wrapOpen_ = open;
    applyTimer();
}

// Moves the key filter to the new window. Null, or an object that is not a window, leaves no
// filter installed.
void FocusModel::attachKeys(QObject* window) {
    if (keysWindow_)
        keysWindow_->removeEventFilter(this);
    keysWindow_ = qobject_cast<QWindow*>(window);
    if (keysWindow_)
        keysWindow_->installEventFilter(this);
}

bool FocusModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != keysWindow_ || event->type() != QEvent::KeyPress || !runningTimer_)
        return false;
    const auto* window = qobject_cast<QQuickWindow*>(keysWindow_);
    // An open dialog (the away check-in, the session prompt) keeps its keys.
    if (modalDialogOpen(window))
        return false;
    const FocusKey decision =
        decideFocusKey(typedKey(*static_cast<const QKeyEvent*>(event)),
                       targetKindOf(window ? window->activeFocusItem() : nullptr));
    if (decision == FocusKey::None)
        return false;
    handleKey(decision);
    return true;
}

void FocusModel::handleKey(FocusKey key) {
    switch (key) {
    case FocusKey::TogglePause:
        togglePause();
        break;
    case FocusKey::Extend:
        extendAndClose();
        break;
    case FocusKey::Wrap:
        wrapKey();
        break;
    case FocusKey::Skip:
        skip();
        break;
    case FocusKey::None:
        break;
    }
}

void FocusModel::togglePause() {
    request("togglePause", [](AppStore& store) { store.togglePause(); });
}

void FocusModel::resumeForStarter() {
    const int minutes = starterMinutes_;
    request("runActiveFor", [minutes](AppStore& store) { store.runActiveFor(minutes); });
}

void FocusModel::extend() {
    request("extend", [](AppStore& store) { store.extend(); });
}

// The wrap-up closes only if the extension worked, so a refusal leaves the user where they were.
void FocusModel::extendAndClose() {
    if (attempt("extend", [](AppStore& store) { store.extend(); }))
        setWrapOpen(false);
}

void FocusModel::openWrap() {
    if (!runningTimer_)
        return;
    setWrapOpen(true);
    // Raised after the steps map is up to date, and also when the wrap-up was open already, so a
    // repeated key press still reaches the screen.
    Q_EMIT wrapOpened();
}

void FocusModel::closeWrap() {
    setWrapOpen(false);
}

// Only work blocks have a wrap-up to open; for any other type the key finishes the block straight
// away.
void FocusModel::wrapKey() {
    if (isWorkType(type_))
        openWrap();
    else
        finish();
}

void FocusModel::finishWith(const char* what, const std::string& reason,
                            const std::optional<std::string>& breadcrumb,
                            const std::optional<std::string>& habitResult,
                            std::function<void()> done) {
    request(
        what,
        [reason, breadcrumb, habitResult](AppStore& store) {
            store.finishActive(reason, breadcrumb, habitResult);
        },
        std::move(done));
}

void FocusModel::finish() {
    finishWith("finishActive", "completed");
}

void FocusModel::skip() {
    finishWith("finishActive", "skipped");
}

void FocusModel::saveNoteAndFinish() {
    const std::string note = note_.toStdString();
    const bool lost = store() && store()->state().active &&
                      projectGone(store()->state(), store()->state().active->block);
    std::function<void()> done;
    if (lost && !trimmed(note).empty())
        done = [failures = &failures(), text = QString::fromStdString(t("focus.noteNotSaved"))] {
            failures->report("saveBreadcrumb", text, FailureSource::App);
        };
    finishWith("finishActive", "completed", note, std::nullopt, std::move(done));
}

void FocusModel::finishWithoutNote() {
    finish();
}

void FocusModel::taskDoneAndFinish() {
    if (!store() || !store()->state().active)
        return;
    const std::optional<std::string> taskId = store()->state().active->block.taskId;
    request("finishActive", [taskId](AppStore& store) {
        if (taskId)
            store.setTaskDone(*taskId, true);
        store.finishActive("completed");
    });
}

// A result of "skipped" also becomes the block's reason. Any other result counts as completed and
// survives only in the habit result.
void FocusModel::finishHabit(const QString& result) {
    const std::string name = result.toStdString();
    finishWith("finishActive", name == "skipped" ? "skipped" : "completed", std::nullopt, name);
}

void FocusModel::setTaskDone(const QString& taskId, bool done) {
    request("setTaskDone",
            [id = taskId.toStdString(), done](AppStore& store) { store.setTaskDone(id, done); });
}

void FocusModel::toggleSound() {
    request("updateSettings", [](AppStore& store) {
        store.updateSettings({{"focusSound", !store.state().settings.focusSound}});
    });
}

void FocusModel::showMiniTimer() {
    attempt("setMiniTimerVisible",
            [](AppStore& store) { store.services().platform->setMiniTimerVisible(true); });
}

void FocusModel::quickStart(bool starter) {
    request("quickStart", [starter](AppStore& store) {
        store.quickStart(starter ? std::optional(store.state().settings.starterMinutes)
                                 : std::nullopt);
    });
}

void FocusModel::startNext(bool starter) {
    const std::optional<std::string> next = nextBlockId_;
    if (!next)
        return;
    request("startBlock", [next, starter](AppStore& store) {
        store.startBlock(*next, starter ? std::optional(store.state().settings.starterMinutes)
                                        : std::nullopt);
    });
}

void FocusModel::startAnotherSession() {
    attempt("openSessionPrompt", [](AppStore& store) { store.openSessionPrompt(); });
}

void FocusModel::backToToday() {
    attempt("clearLastFinished", [](AppStore& store) { store.clearLastFinished(); });
}

// False while there is no store or platform, so the note hint then names Ctrl+Enter.
bool FocusModel::onMac() const {
    const Platform* platform = store() ? store()->services().platform : nullptr;
    return platform && platform->os() == "macos";
}

bool FocusModel::textEntryFocused() const {
    const auto* window = qobject_cast<QQuickWindow*>(keysWindow_);
    const TargetKind kind = targetKindOf(window ? window->activeFocusItem() : nullptr);
    return kind == TargetKind::TextInput || kind == TargetKind::TextArea ||
           kind == TargetKind::Select;
}

} // namespace gw
