#include "core/block_display.h"
#include "core/project_colour.h"

#include <algorithm>
#include <optional>

namespace gw {
namespace {

constexpr const char* kTaskColour = "#7C6FE0";

// Null covers both an unset id and one not in the list. Otherwise the result points into `records`
// and lasts only while that vector is unchanged.
template <typename Record>
const Record* findById(const std::vector<Record>& records, const std::optional<std::string>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return record.id == *id; });
    return found == records.end() ? nullptr : &*found;
}

// Stored blocks and drafts share the fields that decide how a block looks.
template <typename AnyBlock>
BlockDisplay displayOf(const AnyBlock& block, const BlockDisplayContext& context) {
    const auto& texts = context.texts;
    if (block.kind == "work") {
        if (block.label == "tasks") {
            return {texts.lookup("blocks.quickTasks"), "✅", kTaskColour};
        }
        if (block.taskId) {
            const Task* task = findById(context.tasks, block.taskId);
            return {task ? task->title : texts.lookup("blocks.task"), "📌", kTaskColour};
        }
        if (const Project* project = findById(context.projects, block.projectId)) {
            return {project->name, project->icon, projectColour(project->colour)};
        }
        return {texts.lookup("blocks.openFocus"), "🎯", "--gw-coral"};
    }
    if (block.kind == "habit") {
        const Habit* habit = findById(context.habits, block.habitId);
        const bool hasIcon = habit && !habit->icon.empty();
        return {habit ? habit->name : texts.lookup("blocks.habit"), hasIcon ? habit->icon : "🌱",
                "--gw-teal"};
    }
    if (block.label == "lunch") {
        return {texts.lookup("blocks.lunch"), "🥪", "--gw-sun"};
    }
    if (block.label.empty() || block.label == "break") {
        return {texts.lookup("blocks.break"), "☕", "--gw-sun"};
    }
    return {block.label, "☕", "--gw-sun"};
}

} // namespace

BlockDisplay blockDisplay(const Block& block, const BlockDisplayContext& context) {
    return displayOf(block, context);
}

BlockDisplay blockDisplay(const DraftBlock& block, const BlockDisplayContext& context) {
    return displayOf(block, context);
}

} // namespace gw
