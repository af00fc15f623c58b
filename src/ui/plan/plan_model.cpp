#include "ui/plan/plan_model.h"

#include "app/app_store.h"
#include "core/block_display.h"
#include "core/block_rules.h"
#include "core/day_rules.h"
#include "core/session_length.h"
#include "core/settings.h"
#include "core/texts.h"
#include "ui/actions/assign_changed.h"
#include "ui/blocks/block_strip.h"
#include "ui/lists/row_values.h"
#include "ui/plan/draft_edits.h"
#include "ui/plan/plan_rows.h"
#include "ui/plan/plan_rules.h"

namespace gw {
namespace {

// Waiting and running blocks, and those of the current session that already ran.
std::vector<Block> shownBlocks(const AppState& state) {
    std::vector<Block> shown;
    const auto sessionStart = state.plan ? state.plan->sessionStartedAt : std::nullopt;
    for (const Block& block : sortBlocks(state.blocks)) {
        const bool waiting = block.status == "planned" || block.status == "active";
        const std::int64_t started = block.actualStart.value_or(block.plannedStart);
        // With a session start of 1000, a done block planned for 900 but started at 1100 is shown,
        // and one started at 950 is not. Without a session start nothing is filtered out.
        if (waiting || !sessionStart || started >= *sessionStart)
            shown.push_back(block);
    }
    return shown;
}

std::int64_t shownMinutes(const Block& block) {
    // A finished block counts with the time it really took, and one without recorded minutes
    // counts as 0 rather than its planned length.
    const bool ran = block.status == "done" || block.status == "skipped";
    return ran ? block.actualMinutes.value_or(0) : block.plannedMinutes;
}

} // namespace

PlanModel::PlanModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), blocks_(sessionRowFields()) {}

void PlanModel::refresh(const AppState& state, const AppState*) {
    if (!state.ready)
        return;
    showFace(state.plan.has_value());
    showView(state);
}

// Works from the remembered plan flag and requested_, so the face can change between two refreshes
// without reading the store.
void PlanModel::showFace(bool hasPlan) {
    bool changed = assign(hasPlan_, hasPlan);
    // showsBuilder takes the request in the form of the address query, so the flag is turned back
    // into "1" or an empty text.
    changed |= assign(builder_, showsBuilder(hasPlan, requested_ ? "1" : ""));
    if (changed)
        Q_EMIT faceChanged();
}

void PlanModel::showAddress(const QString& newQuery) {
    // Any value other than exactly "1", an empty one included, withdraws the request.
    requested_ = newQuery == u"1";
    showFace(hasPlan_);
}

void PlanModel::openBuilder() {
    requested_ = true;
    showFace(hasPlan_);
}

void PlanModel::closeBuilder() {
    requested_ = false;
    showFace(hasPlan_);
}

void PlanModel::showView(const AppState& state) {
    const auto& texts = englishTexts();
    const BlockDisplayContext ctx{state.projects, state.habits, state.tasks, texts};
    // Without a plan there are no rows, even if the state still holds blocks.
    const auto shown = state.plan ? shownBlocks(state) : std::vector<Block>();
    // No block is marked as next while one is running.
    const auto next = state.active ? std::nullopt : nextPendingBlock(state.blocks);
    const auto sessionEnd = state.plan ? sessionEndsAt(*state.plan) : std::nullopt;

    std::vector<QVariantMap> rows;
    std::vector<StripItem> items;
    std::int64_t planned = 0;
    for (const Block& block : shown) {
        // Only blocks still waiting can be marked as extra; running, done and skipped ones are not
        // tested.
        const bool extra = block.status == "planned" && isExtraBlock(block, sessionEnd);
        rows.push_back(sessionRow(block, ctx, next && next->id == block.id, extra));
        items.push_back({blockDisplay(block, ctx), shownMinutes(block)});
        // The total mixes real and planned time: a block done in 20 of its 25 minutes plus a
        // waiting one of 30 gives 50.
        planned += shownMinutes(block);
    }
    blocks_.setRows(std::move(rows));

    QString subtitle = qs(texts.lookup("plan.rotationHint"));
    // The budget text needs a plan with a session length; otherwise the rotation hint stays.
    if (state.plan && state.plan->sessionMinutes) {
        const auto format = [&](std::int64_t minutes) {
            return formatSessionLength(static_cast<double>(minutes), texts);
        };
        subtitle = qs(
            texts.lookup("plan.sessionBudget", {{"planned", format(planned)},
                                                {"length", format(*state.plan->sessionMinutes)}}));
    }
    // As each assign has to run, the results are joined with |=, and one signal covers all four
    // fields.
    bool changed = assign(subtitle_, subtitle);
    changed |= assign(strip_, stripSegments(items, texts));
    changed |= assign(stripName_, qs(texts.lookup("plan.rotationTitle")));
    changed |= assign(habitOptions_, gw::habitOptions(state.habits));
    if (changed)
        Q_EMIT viewChanged();
}

void PlanModel::moveBlock(const QString& blockId, int step) {
    request("moveBlock",
            [id = blockId.toStdString(), step](AppStore& store) { store.moveBlock(id, step); });
}

void PlanModel::removeBlock(const QString& blockId) {
    request("removeBlock",
            [id = blockId.toStdString()](AppStore& store) { store.removeBlock(id); });
}

void PlanModel::setBlockProject(const QString& blockId, const QString& projectId) {
    request("setBlockProject",
            [id = blockId.toStdString(),
             project = projectId.isEmpty() ? std::nullopt : std::optional(projectId.toStdString())](
                AppStore& store) { store.setBlockProject(id, project); });
}

bool PlanModel::startBlock(const QString& blockId) {
    bool running = false;
    attempt("startBlock", [&](AppStore& store) {
        store.startBlock(blockId.toStdString());
        // Read back from the store after the call, so true means that a block is active now, not
        // which one. If the attempt fails before this, the answer stays false.
        running = store.state().active.has_value();
    });
    return running;
}

void PlanModel::addWork() {
    request("addBlock", [](AppStore& store) {
        const auto& state = store.state();
        const std::string energy = state.plan ? state.plan->energyLevel : "medium";
        NewBlock block;
        block.minutes = blockMinutesFor(energy, state.settings);
        store.addBlock(block);
    });
}

void PlanModel::addQuickTasks() {
    request("addBlock", [](AppStore& store) {
        NewBlock block;
        block.projectId = std::optional<std::string>();
        block.label = "tasks";
        block.minutes = store.state().settings.quickTasksMinutes;
        store.addBlock(block);
    });
}

void PlanModel::addHabit(const QString& habitId) {
    request("addBlock", [id = habitId.toStdString()](AppStore& store) {
        const auto& habits = store.state().habits;
        const auto found = std::find_if(habits.begin(), habits.end(),
                                        [&](const Habit& habit) { return habit.id == id; });
        if (found == habits.end())
            return;
        NewBlock block;
        block.kind = "habit";
        block.habitId = found->id;
        block.minutes = habitBlockMinutes(found->defaultMinutes);
        store.addBlock(block);
    });
}

void PlanModel::addBreak() {
    request("addBlock", [](AppStore& store) {
        NewBlock block;
        block.kind = "break";
        block.label = "break";
        block.minutes = store.state().settings.breakMinutes;
        store.addBlock(block);
    });
}

} // namespace gw
