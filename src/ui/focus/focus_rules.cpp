/*
 * Turns the store's state, the timer's phase and a key press into enums, flags and text, and keeps
 * nothing between calls. blockTypeOf settles the type first; runningParts then weighs it against
 * the phase and the wrap-up flag to pick the parts on show.
 */
#include "ui/focus/focus_rules.h"

#include "core/dates.h"
#include "core/task_triage.h"

#include <Qt>

namespace gw {

FocusView focusViewOf(const AppState& state) {
    if (state.active)
        return FocusView::Running;
    return state.lastFinished ? FocusView::Transition : FocusView::Nothing;
}

std::string_view focusViewName(FocusView view) {
    switch (view) {
    case FocusView::Running:
        return "running";
    case FocusView::Transition:
        return "transition";
    case FocusView::Nothing:
        break;
    }
    return "nothing";
}

BlockType blockTypeOf(const Block& block) {
    if (block.kind == "habit")
        return BlockType::Habit;
    if (block.kind == "break")
        return BlockType::Break;
    // Asked before taskId, so a block that passes this test counts as quick tasks even when it
    // carries a task id.
    if (isQuickTasksBlock(block))
        return BlockType::QuickTasks;
    return block.taskId ? BlockType::Task : BlockType::ProjectWork;
}

std::string_view blockTypeName(BlockType type) {
    switch (type) {
    case BlockType::ProjectWork:
        return "project";
    case BlockType::QuickTasks:
        return "quickTasks";
    case BlockType::Task:
        return "task";
    case BlockType::Habit:
        return "habit";
    case BlockType::Break:
        break;
    }
    return "break";
}

bool isWorkType(BlockType type) {
    return type != BlockType::Habit && type != BlockType::Break;
}

RunningParts runningParts(const RunningInputs& in) {
    const bool work = isWorkType(in.type);
    const bool bell = in.view.phase == TimerPhase::Bell;
    RunningParts parts;
    parts.soundToggle = work;
    parts.resumeFor = work && in.view.phase == TimerPhase::Paused;
    parts.extend = in.view.canExtend;
    parts.opensWrapUp = work;
    // Opening the wrap-up step takes the bell card away. The cap is asked first, so a starter
    // block that has reached it gets Cap, not Starter.
    if (work && bell && !in.wrapOpen) {
        parts.bellCard = in.view.capReached ? BellCard::Cap
                         : in.starter       ? BellCard::Starter
                                            : BellCard::StillFlying;
    }
    // The wrap-up phase brings the note card up by itself, without Keep going: that needs an
    // opened step and goes away at the bell.
    if (in.type == BlockType::ProjectWork) {
        parts.noteCard = in.wrapOpen || in.view.phase == TimerPhase::WrapUp;
        parts.noteKeepGoing = in.wrapOpen && !bell;
    }
    if (in.type == BlockType::QuickTasks || in.type == BlockType::Task) {
        parts.taskStep = in.wrapOpen;
        parts.taskDoneAsk = parts.taskStep && in.type == BlockType::Task && in.taskOpen;
        parts.stepKeepGoing = in.wrapOpen && !bell;
    }
    parts.habitStep = in.type == BlockType::Habit && (bell || in.wrapOpen);
    return parts;
}

std::string discClockText(const TimerView& view) {
    if (view.phase == TimerPhase::Bell)
        return "+" + formatTimer(view.overtimeMs);
    return formatTimer(view.remainingMs);
}

std::int64_t minutesLeft(const TimerView& view) {
    // Adding one millisecond less than a minute makes the division round up: 60,001 ms gives 2,
    // 60,000 gives 1 and 0 stays 0.
    return (view.remainingMs + MINUTE_MS - 1) / MINUTE_MS;
}

FocusKey decideFocusKey(const TypedKey& press, TargetKind target) {
    if (countsAsTyping(press, target) || press.ctrl || press.meta || press.alt)
        return FocusKey::None;
    if (press.key == Qt::Key_Space)
        return FocusKey::TogglePause;
    // Shift is not among the modifiers refused above, and lowering the text lets a capital E count
    // as e.
    const QString letter = press.text.toLower();
    if (letter == u"e")
        return FocusKey::Extend;
    if (letter == u"w")
        return FocusKey::Wrap;
    if (letter == u"s")
        return FocusKey::Skip;
    return FocusKey::None;
}

TransitionLook transitionLook(const LastFinished& finished) {
    const bool work = finished.kind == "work";
    // Work that was skipped nods like a habit or a break; celebrating takes both the work kind and
    // the done status.
    const std::string pose = work && finished.status == "done" ? "celebrate" : "nod";
    if (finished.status == "skipped")
        return {pose, "transition.skippedTitle"};
    return {pose, work ? "transition.title" : "transition.habitTitle"};
}

} // namespace gw
