#include "ui/today/today_model.h"
#include "core/project_colour.h"

#include "app/app_store.h"
#include "core/block_display.h"
#include "core/block_rules.h"
#include "core/dates.h"
#include "core/habit_sentence.h"
#include "core/task_triage.h"
#include "core/texts.h"
#include "ui/actions/assign_changed.h"
#include "ui/blocks/block_rows.h"
#include "ui/habits/habit_rows.h"
#include "ui/lists/row_values.h"
#include "ui/tasks/task_rows.h"
#include "ui/today/today_rules.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace gw {
namespace {

// Has to equal the constant of the same name in today_rules.cpp, which counts the hidden tasks for
// the link; otherwise the list and the link would disagree.
constexpr std::size_t kTasksShown = 3;

// The long date of the interface language: weekday, month and day in its own order.
QString longDate(const std::string& key) {
    const DateParts parts = parseDateKey(key);
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDate(parts.y, parts.m, parts.d), QStringLiteral("dddd, MMMM d"));
}

// Gives null for no id and for an unknown one. The pointer leads into the given vector, so it
// holds only while that vector is unchanged. Deleted records are found too; callers that mind must
// check.
template <typename Record>
const Record* findById(const std::vector<Record>& records, const std::optional<std::string>& id) {
    if (!id)
        return nullptr;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return record.id == *id; });
    return found == records.end() ? nullptr : &*found;
}

// The project picked at the day's close counts only while it is active and not deleted; otherwise
// the card behaves as if none was picked.
const Project* startWithProject(const AppState& state) {
    const Project* project = findById(state.projects, state.dayClose.startWith);
    return project && project->status == "active" && !project->deletedAt ? project : nullptr;
}

QString nextStepOrNone(const Project* project, const TextCatalogue& texts) {
    return project && !project->nextStep.empty() ? qs(project->nextStep)
                                                 : qs(texts.lookup("today.noNextStep"));
}

QVariantMap look(const BlockDisplay& display) {
    return {{QStringLiteral("title"), qs(display.title)},
            {QStringLiteral("icon"), qs(display.icon)},
            {QStringLiteral("colour"), qs(display.colour)}};
}

// A work block adds its project's next step, or the text for none when the project is not found. A
// habit block adds its sentence only when the habit is found, and other kinds add neither.
QVariantMap nextUpCard(const AppState& state, const Block& next, const BlockDisplayContext& ctx) {
    const auto& texts = ctx.texts;
    QVariantMap card = look(blockDisplay(next, ctx));
    card.insert(QStringLiteral("blockId"), qs(next.id));
    card.insert(QStringLiteral("line"),
                qs(texts.lookup("today.nextUp") + " · " +
                   texts.lookup("common.minutes", {{"count", next.plannedMinutes}})));
    const bool work = next.kind == "work";
    card.insert(QStringLiteral("isWork"), work);
    if (work) {
        card.insert(QStringLiteral("note"),
                    nextStepOrNone(findById(state.projects, next.projectId), texts));
    } else if (const Habit* habit =
                   next.kind == "habit" ? findById(state.habits, next.habitId) : nullptr) {
        card.insert(QStringLiteral("habitSentence"), qs(habitSentence(*habit, texts)));
    }
    return card;
}

QVariantMap readyCard(const MainCard& chosen, const Project* startWith,
                      const TextCatalogue& texts) {
    QVariantMap card{{QStringLiteral("heading"), qs(chosen.heading)},
                     {QStringLiteral("body"), qs(chosen.body)},
                     {QStringLiteral("startLabel"), qs(chosen.startLabel)}};
    if (chosen.showsStartWith && startWith) {
        card.insert(QStringLiteral("startWith"),
                    QVariantMap{{QStringLiteral("name"), qs(startWith->name)},
                                {QStringLiteral("icon"), qs(startWith->icon)},
                                {QStringLiteral("colour"), qs(projectColour(startWith->colour))},
                                {QStringLiteral("label"),
                                 qs(startWith->name + " · " + texts.lookup("today.nextStep"))},
                                {QStringLiteral("note"), nextStepOrNone(startWith, texts)}});
    }
    return card;
}

std::vector<QVariantMap> habitRows(const AppState& state, const TextCatalogue& texts) {
    std::vector<QVariantMap> rows;
    for (const Habit& habit : state.habits) {
        if (habit.active && !habit.deletedAt)
            rows.push_back(habitTodayRow(habit, state.habitLogs, state.today, texts));
    }
    return rows;
}

} // namespace

TodayModel::TodayModel(ActionFailures& failures, SecondTick& ticks, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), tasks_(taskRowFields()),
      blocks_(blockRowFields()), habits_(habitTodayFields()), ticks_(ticks) {
    dayClock_.setInterval(kDayTickMs);
    connect(&dayClock_, &QTimer::timeout, this, &TodayModel::tickDay);
    // Only stops the clocks. They start again in refresh and showCard, once there is a state to
    // show.
    connect(this, &ScreenModel::activeChanged, this, [this] {
        if (!active() || !hasStore()) {
            dayClock_.stop();
            ticks_.unfollow(this);
        }
    });
}

void TodayModel::refresh(const AppState& state, const AppState*) {
    // Until the state is ready both clocks rest and the values on show stay as they were.
    if (!state.ready) {
        dayClock_.stop();
        ticks_.unfollow(this);
        return;
    }
    // Starting a running QTimer would begin its interval anew, so frequent refreshes could put the
    // tick off again and again.
    if (!dayClock_.isActive())
        dayClock_.start();
    show(state);
}

// Shows the same state again at a later time, for the parts that depend on the clock and not on a
// change in the store.
void TodayModel::tickDay() {
    if (store() && active())
        show(store()->state());
}

void TodayModel::show(const AppState& state) {
    const std::int64_t at = now();
    showHeader(state, at);
    showCloseDayCard(state, at);
    showCard(state, at);
    showTasks(state, at);
    showLists(state, at);
    if (assign(parkedText_, state.parkingOpen > 0
                                ? qs(t("today.parked", {{"count", state.parkingOpen}}))
                                : QString()))
        Q_EMIT parkedChanged();
}

void TodayModel::showHeader(const AppState& state, std::int64_t at) {
    // Takes the date from the clock, not from state.today. The |= runs each assign, where || would
    // stop at the first change and leave the later fields old.
    bool changed = assign(dateLine_, longDate(dateKey(at)));
    changed |= assign(greeting_, qs(t(greetingKey(parseClockTime(clockTimeOf(at)).h))));
    changed |= assign(hasPlan_, state.plan.has_value());
    if (changed)
        Q_EMIT headerChanged();
}

void TodayModel::showCloseDayCard(const AppState& state, std::int64_t at) {
    // The end of work counts as reached from that very minute on: with an end at 17:00, the card
    // shows at 17:00 and not at 16:59. Without a plan it never shows.
    const bool reached = state.plan && at >= atClockTime(state.today, state.settings.workEnd);
    bool changed = assign(showCloseDay_, reached);
    changed |= assign(dayClosed_, state.dayClose.closedToday);
    if (changed)
        Q_EMIT closeDayChanged();
}

void TodayModel::showCard(const AppState& state, std::int64_t at) {
    const auto& texts = englishTexts();
    const BlockDisplayContext ctx{state.projects, state.habits, state.tasks, texts};
    const auto next = nextPendingBlock(state.blocks);
    const Project* startWith = startWithProject(state);
    // The fields are filled by position, in the order TodaySituation declares them. The plan is
    // tested before it is dereferenced, so without one the session is simply not live.
    const TodaySituation situation{state.active.has_value(),
                                   state.plan && isSessionLive(state.blocks, *state.plan, at,
                                                               state.settings.sessionGapMinutes),
                                   next.has_value(),
                                   state.plan.has_value(),
                                   startWith ? std::optional(startWith->name) : std::nullopt,
                                   static_cast<std::int64_t>(pendingBlocks(state.blocks).size())};
    const MainCard chosen = chooseMainCard(situation, texts);

    QVariantMap card;
    if (chosen.kind == MainCardKind::InProgress) {
        card = look(blockDisplay(state.active->block, ctx));
        card.insert(QStringLiteral("kind"), QStringLiteral("inProgress"));
    } else if (chosen.kind == MainCardKind::NextUp) {
        // NextUp is chosen only when hasNextBlock is true, so next holds a block here; in the same
        // way InProgress means that state.active is set.
        card = nextUpCard(state, *next, ctx);
        card.insert(QStringLiteral("kind"), QStringLiteral("nextUp"));
    } else {
        card = readyCard(chosen, startWith, texts);
        card.insert(QStringLiteral("kind"), QStringLiteral("ready"));
    }
    card.insert(QStringLiteral("starterMinutes"), state.settings.starterMinutes);
    if (assign(card_, card))
        Q_EMIT cardChanged();

    // Copied, so that the ticks between two refreshes can redraw the disc. With any other card it
    // is empty, which makes showDisc clear the disc.
    discTimer_ =
        chosen.kind == MainCardKind::InProgress ? std::optional(state.active->timer) : std::nullopt;
    timerConfig_ = timerConfigFrom(state.settings);
    // A paused disc stands still: nothing to redraw until it runs again.
    if (discTimer_ && discTimer_->status == TimerStatus::Running)
        ticks_.follow(this, &TodayModel::showDisc, SecondTick::originOf(*discTimer_));
    else
        ticks_.unfollow(this);
    // Drawn at once, not at the next tick; this is also the only drawing a paused timer gets.
    showDisc();
}

// Kept apart from the card, so that a running timer changes only the disc each second and leaves
// the card alone.
void TodayModel::showDisc() {
    QVariantMap disc;
    if (discTimer_) {
        const TimerView view = viewTimer(*discTimer_, now(), timerConfig_);
        // Rounds up to whole minutes: 61,000 ms left gives (61,000 + 59,999) / 60,000 = 2, exactly
        // 60,000 gives 1, and 0 stays 0.
        const std::int64_t left = (view.remainingMs + MINUTE_MS - 1) / MINUTE_MS;
        disc = {{QStringLiteral("remaining"), 1.0 - view.progress},
                {QStringLiteral("phase"), qs(std::string(timerPhaseName(view.phase)))},
                {QStringLiteral("label"), qs(t("focus.timerLabel", {{"count", left}}))},
                {QStringLiteral("line"),
                 qs(view.phase == TimerPhase::Bell ? t("focus.phase.bell")
                                                   : t("today.minutesLeft", {{"count", left}}))}};
    }
    if (assign(disc_, disc))
        Q_EMIT discChanged();
}

void TodayModel::showTasks(const AppState& state, std::int64_t at) {
    const auto& texts = englishTexts();
    const TaskGroups groups = groupTasksByUrgency(state.tasks, state.today);
    const auto done = std::count_if(state.tasks.begin(), state.tasks.end(),
                                    [](const Task& task) { return task.done; });
    // The hint is empty when nothing is done. It shares one signal with the link and the session
    // flag.
    bool changed =
        assign(tasksHint_, done > 0 ? qs(t("today.tasksDone", {{"count", done}})) : QString());
    changed |= assign(tasksLink_, qs(tasksLinkText(groups, texts)));
    changed |= assign(sessionLive_, state.plan && isSessionLive(state.blocks, *state.plan, at,
                                                                state.settings.sessionGapMinutes));
    if (changed)
        Q_EMIT tasksChanged();

    // The smaller of the two counts keeps the end iterator inside the group: five tasks give three
    // rows, two give two.
    const std::vector<Task> shown(groups.today.begin(),
                                  groups.today.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                             groups.today.size(), kTasksShown)));
    tasks_.setRows(taskRows(shown, {state.today, at, state.settings.taskNudgeDays, texts}, false));
}

void TodayModel::showLists(const AppState& state, std::int64_t) {
    const auto& texts = englishTexts();
    const BlockDisplayContext ctx{state.projects, state.habits, state.tasks, texts};
    // While a block runs, no other block is marked as next.
    const auto next = state.active ? std::nullopt : nextPendingBlock(state.blocks);
    std::vector<QVariantMap> rows;
    // Without a plan the list is emptied, whatever blocks the state holds.
    if (state.plan) {
        for (const Block& block : state.blocks)
            rows.push_back(blockRow(block, ctx, next && next->id == block.id, false));
    }
    blocks_.setRows(std::move(rows));
    habits_.setRows(habitRows(state, texts));
}

void TodayModel::openSessionPrompt() {
    attempt("openSessionPrompt", [](AppStore& store) { store.openSessionPrompt(); });
}

bool TodayModel::startBlock(const QString& blockId, bool starter) {
    // Set only at the end of the action, so a start that throws leaves it false. It tells whether
    // any block is active by then, not which one.
    bool running = false;
    attempt("startBlock", [&](AppStore& store) {
        // No minutes means that the caller asks for no special length; only a starter passes the
        // minutes from the settings.
        const auto minutes =
            starter ? std::optional(store.state().settings.starterMinutes) : std::nullopt;
        if (blockId.isEmpty())
            store.quickStart(minutes);
        else
            store.startBlock(blockId.toStdString(), minutes);
        running = store.state().active.has_value();
    });
    return running;
}

void TodayModel::skipBlock(const QString& blockId) {
    request("skipPlanned",
            [id = blockId.toStdString()](AppStore& store) { store.skipPlanned(id); });
}

} // namespace gw
