#include "ui/plan/plan_builder.h"
#include "core/project_colour.h"

#include "app/app_store.h"
#include "core/block_display.h"
#include "core/dates.h"
#include "core/settings.h"
#include "core/texts.h"
#include "ui/actions/assign_changed.h"
#include "ui/lists/row_values.h"
#include "ui/plan/plan_rows.h"
#include "ui/plan/plan_rules.h"

#include <QMetaObject>

#include <algorithm>

namespace gw {
namespace {

constexpr const char* kEnergyLevels[] = {"low", "medium", "high"};

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the id out when it is there, else adds it at the end.
void toggle(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        ids.push_back(id);
    else
        ids.erase(found);
}

bool isActiveHabit(const Habit& habit) {
    return habit.active && !habit.deletedAt;
}

} // namespace

PlanBuilder::PlanBuilder(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), draftRows_(draftRowFields()) {
    startClock_.setInterval(kStartTickMs);
    connect(&startClock_, &QTimer::timeout, this, &PlanBuilder::readStart);
    connect(this, &ScreenModel::activeChanged, this, [this] {
        // Clearing begun_ makes refresh and a focus request still in the queue do nothing until
        // begin runs again.
        if (!active() || !hasStore()) {
            startClock_.stop();
            begun_ = false;
        }
    });
}

void PlanBuilder::begin(const QString& minutesQuery) {
    if (!store())
        return;
    const AppState& state = store()->state();
    minutes_ = builderMinutes(minutesQuery.toStdString(), state.settings.sessionMinutes);
    // A plan with an empty energy level is treated like no plan here, so the level starts at
    // medium.
    energy_ = state.plan && !state.plan->energyLevel.empty() ? state.plan->energyLevel : "medium";
    // Each active habit starts out selected; the user deselects from there.
    habitIds_.clear();
    for (const Habit& habit : state.habits) {
        if (isActiveHabit(habit))
            habitIds_.push_back(habit.id);
    }
    draft_.clear();
    focus_.reset();
    // Raised even when a plan supplies the focus, so a request queued by an earlier begin finds
    // another number and drops out. If begin runs twice before the event loop turns, only the
    // second request asks.
    const int request = ++focusRequest_;
    if (state.plan) {
        focus_ = state.plan->focusProjectIds;
    } else {
        // Asked for after the screen has shown; until then the draft and saving wait.
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == focusRequest_ && begun_)
                    askFocus();
            },
            Qt::QueuedConnection);
    }
    begun_ = true;
    startClock_.start();
    // The timer's first tick comes a full interval after the start, so the time is read once at
    // once.
    readStart();
    showChoices(state);
    Q_EMIT inputsChanged();
    // Without a plan focus_ is still unset here, so this shows an empty draft; askFocus rebuilds
    // once the suggestion is in.
    rebuild();
}

void PlanBuilder::askFocus() {
    // If the attempt fails, focus_ stays unset and saving stays impossible.
    if (!attempt("suggestFocus", [this](AppStore& store) { focus_ = store.suggestFocus(); }))
        return;
    Q_EMIT inputsChanged();
    showChoices(store()->state());
    rebuild();
}

void PlanBuilder::refresh(const AppState& state, const AppState* previous) {
    if (!begun_ || !state.ready)
        return;
    showChoices(state);
    readStart();
    // Rows are made from these three lists, so a change in them calls for new rows. The draft
    // itself is not rebuilt, so hand edits outlast store changes.
    if (previous && (state.projects != previous->projects || state.habits != previous->habits ||
                     state.tasks != previous->tasks))
        showDraft();
}

void PlanBuilder::readStart() {
    if (!store())
        return;
    if (assign(start_, store()->sessionStart()))
        Q_EMIT startChanged();
}

void PlanBuilder::showChoices(const AppState& state) {
    const auto& texts = englishTexts();
    QVariantList projects;
    for (const Project& project : state.projects) {
        if (project.status != "active" || project.deletedAt)
            continue;
        projects.append(
            QVariantMap{{QStringLiteral("id"), qs(project.id)},
                        {QStringLiteral("name"), qs(project.name)},
                        {QStringLiteral("icon"), qs(project.icon)},
                        {QStringLiteral("colour"), qs(projectColour(project.colour))},
                        {QStringLiteral("selected"), focus_ && contains(*focus_, project.id)}});
    }
    QVariantList energies;
    for (const char* level : kEnergyLevels) {
        energies.append(QVariantMap{
            {QStringLiteral("value"), QString::fromLatin1(level)},
            {QStringLiteral("label"), qs(texts.lookup(std::string("plan.energy.") + level))},
            {QStringLiteral("hint"),
             qs(texts.lookup("plan.energyHint", {{"minutes", std::int64_t{blockMinutesFor(
                                                                 level, state.settings)}}}))}});
    }
    QVariantList habits;
    for (const Habit& habit : state.habits) {
        if (!isActiveHabit(habit))
            continue;
        const bool pinned = habit.type == "fixed" && habit.fixedTime;
        habits.append(
            QVariantMap{{QStringLiteral("id"), qs(habit.id)},
                        {QStringLiteral("name"), qs(habit.name)},
                        {QStringLiteral("icon"), qs(habit.icon)},
                        {QStringLiteral("detail"),
                         qs(pinned ? texts.lookup("plan.pinnedAt", {{"time", *habit.fixedTime}})
                                   : texts.lookup("plan.floating"))},
                        {QStringLiteral("selected"), contains(habitIds_, habit.id)}});
    }
    bool changed = assign(projectChips_, projects);
    changed |= assign(energyOptions_, energies);
    changed |= assign(habitChips_, habits);
    changed |= assign(habitOptions_, gw::habitOptions(state.habits));
    changed |= assign(hasPlan_, state.plan.has_value());
    if (changed)
        Q_EMIT choicesChanged();
}

std::string PlanBuilder::nextKey() {
    // The counter is not reset by begin or rebuild, so a key from a replaced draft matches no
    // block in the new one and a late edit with it does nothing.
    return "draft-" + std::to_string(++keyCount_);
}

void PlanBuilder::rebuild() {
    // Cleared before asking, so an unknown focus or a failed draftSession leaves an empty draft
    // rather than one made from old inputs.
    draft_.clear();
    if (focus_) {
        attempt("draftSession", [this](AppStore& store) {
            for (DraftBlock& block : store.draftSession(minutes_, energy_, *focus_, habitIds_))
                draft_.push_back({nextKey(), std::move(block)});
        });
    }
    showDraft();
}

void PlanBuilder::relayout() {
    if (!store())
        return;
    // The session start serves as fallback for a draft in which no block has a start yet. Keys are
    // carried over, so rows keep their identity through a re-layout.
    draft_ =
        relaidOut(draft_, now(), store()->sessionStart(), store()->state().settings.minWorkMinutes);
}

void PlanBuilder::showDraft() {
    if (!store())
        return;
    const AppState& state = store()->state();
    const auto& texts = englishTexts();
    const BlockDisplayContext ctx{state.projects, state.habits, state.tasks, texts};
    std::vector<QVariantMap> rows;
    rows.reserve(draft_.size());
    const auto unpinned = [](const KeyedDraft& item) { return !item.block.anchored; };
    const auto first = std::find_if(draft_.begin(), draft_.end(), unpinned);
    const auto last = std::find_if(draft_.rbegin(), draft_.rend(), unpinned);
    for (auto item = draft_.begin(); item != draft_.end(); ++item) {
        const bool movable = unpinned(*item);
        rows.push_back(
            draftRow(*item, ctx, {movable && item != first, movable && item != last.base() - 1}));
    }
    draftRows_.setRows(std::move(rows));

    const BudgetLine line =
        draft_.empty() ? BudgetLine{} : budgetLine(draftMinutes(draft_), minutes_, texts);
    bool changed = assign(budgetText_, qs(line.text));
    changed |= assign(budgetFits_, line.fits);
    if (changed)
        Q_EMIT draftChanged();
}

void PlanBuilder::setMinutes(int minutes) {
    // Setting the current value again must not rebuild, as that would discard hand edits for
    // nothing.
    if (minutes == minutes_ || minutes <= 0)
        return;
    minutes_ = minutes;
    Q_EMIT inputsChanged();
    rebuild();
}

void PlanBuilder::setEnergy(const QString& energy) {
    const std::string level = energy.toStdString();
    // Only the listed levels are accepted, since energy_ is passed on to the store and to
    // blockMinutesFor.
    if (level == energy_ || std::none_of(std::begin(kEnergyLevels), std::end(kEnergyLevels),
                                         [&](const char* known) { return level == known; }))
        return;
    energy_ = level;
    Q_EMIT inputsChanged();
    rebuild();
}

void PlanBuilder::toggleFocus(const QString& projectId) {
    // Until the suggestion arrives there is nothing to change; it would replace the choice.
    if (!focus_ || !store())
        return;
    // Deselecting the last project leaves an empty list, not an unset focus, so drafting and
    // saving remain possible. A newly chosen project goes to the end, so the list keeps the order
    // of choosing.
    toggle(*focus_, projectId.toStdString());
    showChoices(store()->state());
    rebuild();
}

void PlanBuilder::toggleHabit(const QString& habitId) {
    if (!store())
        return;
    toggle(habitIds_, habitId.toStdString());
    showChoices(store()->state());
    rebuild();
}

void PlanBuilder::includeHabit(const QString& habitId) {
    const std::string id = habitId.toStdString();
    // Unlike toggleHabit this can't deselect: a habit already included leaves the selection and
    // the draft alone.
    if (!store() || id.empty() || contains(habitIds_, id))
        return;
    habitIds_.push_back(id);
    showChoices(store()->state());
    rebuild();
}

void PlanBuilder::refit() {
    // The inputs are unchanged, so this swaps the hand-edited draft for a new one from the store.
    rebuild();
}

void PlanBuilder::moveBlock(const QString& key, int step) {
    if (!moveWithinUnpinned(draft_, key.toStdString(), step))
        return;
    // The swap leaves the old start times on the blocks; laying out again gives them times that
    // follow the new order.
    relayout();
    showDraft();
}

void PlanBuilder::removeBlock(const QString& key) {
    if (!removeFromDraft(draft_, key.toStdString()))
        return;
    relayout();
    showDraft();
}

// Shared end of the add functions: gives each block its key, then lays out the draft. The new
// blocks go last in the list, but the layout sorts by start, so a pinned block with a later time
// can still follow them.
void PlanBuilder::append(std::vector<DraftBlock> blocks) {
    if (blocks.empty())
        return;
    for (DraftBlock& block : blocks)
        draft_.push_back({nextKey(), std::move(block)});
    relayout();
    showDraft();
}

void PlanBuilder::addWork() {
    std::vector<DraftBlock> added;
    attempt("nextWorkProject", [&](AppStore& store) {
        // Two work blocks in a row get a transition between them; the habits already in the draft
        // are handed over for that choice.
        if (endsWithWork(draft_))
            added.push_back(store.nextTransition(draftHabitIds(draft_)));
        DraftBlock work;
        work.kind = "work";
        // While the focus is unknown the store gets an empty list. The projects already drafted go
        // along, repeats included.
        work.projectId = store.nextWorkProject(focus_.value_or(std::vector<std::string>{}),
                                               draftProjectIds(draft_));
        work.plannedMinutes = blockMinutesFor(energy_, store.state().settings);
        added.push_back(work);
    });
    append(std::move(added));
}

void PlanBuilder::addQuickTasks() {
    std::vector<DraftBlock> added;
    attempt("nextTransition", [&](AppStore& store) {
        if (endsWithWork(draft_))
            added.push_back(store.nextTransition(draftHabitIds(draft_)));
        DraftBlock tasks;
        tasks.kind = "work";
        // This label makes isProjectWork false, so setProject leaves the block alone. As its kind
        // is still work, a work block added after it gets a transition first.
        tasks.label = "tasks";
        tasks.plannedMinutes = store.state().settings.quickTasksMinutes;
        added.push_back(tasks);
    });
    append(std::move(added));
}

void PlanBuilder::addHabit(const QString& habitId) {
    if (!store())
        return;
    const auto& habits = store()->state().habits;
    const auto found = std::find_if(habits.begin(), habits.end(), [&](const Habit& habit) {
        return habit.id == habitId.toStdString();
    });
    if (found == habits.end())
        return;
    DraftBlock block;
    block.kind = "habit";
    block.habitId = found->id;
    block.plannedMinutes = habitBlockMinutes(found->defaultMinutes);
    // habitIds_ is not touched, so this block is a hand edit and goes with the next rebuild.
    append({block});
}

void PlanBuilder::addBreak() {
    if (!store())
        return;
    DraftBlock block;
    block.kind = "break";
    block.label = "break";
    block.plannedMinutes = store()->state().settings.breakMinutes;
    append({block});
}

void PlanBuilder::setProject(const QString& key, const QString& projectId) {
    const auto found = std::find_if(draft_.begin(), draft_.end(), [&](const KeyedDraft& item) {
        return item.key == key.toStdString();
    });
    // Habit blocks, breaks, quick tasks and work tied to a task are turned away here, as is a key
    // that is no longer in the draft.
    if (found == draft_.end() || !isProjectWork(found->block))
        return;
    found->block.projectId =
        projectId.isEmpty() ? std::nullopt : std::optional(projectId.toStdString());
    showDraft();
}

QString PlanBuilder::save(bool go) {
    if (!focus_)
        return {};
    const bool saved = attempt("savePlan", [this](AppStore& store) {
        store.savePlan(energy_, *focus_, draftBlocks(draft_), minutes_);
    });
    if (!saved)
        return {};
    // Starting comes after the plan is stored, and no block id is passed, so the choice of block
    // is the store's.
    if (go)
        attempt("startBlock", [](AppStore& store) { store.startBlock(); });
    return go ? QStringLiteral("/focus") : QStringLiteral("/");
}

} // namespace gw
