#pragma once

// What the Focus screen shows and how its keys act, as pure functions of the store's state, the
// timer's view and the screen's own wrap-up flag.

#include <string>
#include <string_view>

#include "app/app_state.h"
#include "core/timer.h"
#include "ui/shell/shell_keys.h"

namespace gw {

enum class FocusView { Running, Transition, Nothing };

// A running block first, then the block that just ended, else nothing.
FocusView focusViewOf(const AppState& state);
std::string_view focusViewName(FocusView view);

enum class BlockType { ProjectWork, QuickTasks, Task, Habit, Break };

// Open focus without a project is project work too; lunch is a break.
BlockType blockTypeOf(const Block& block);
std::string_view blockTypeName(BlockType type);
bool isWorkType(BlockType type);

// The card under the controls when a work block has rung.
enum class BellCard { None, Cap, Starter, StillFlying };

struct RunningInputs {
    BlockType type = BlockType::ProjectWork;
    TimerView view;
    bool wrapOpen = false;
    bool starter = false;  // the timer's short flag
    bool taskOpen = false; // a task block's task exists and is not done
};

// The parts of the running-block view that come and go.
struct RunningParts {
    bool soundToggle = false;
    bool resumeFor = false;
    bool extend = false;
    bool opensWrapUp = false; // "Wrap up"; otherwise "Back to it" finishes the block
    BellCard bellCard = BellCard::None;
    bool noteCard = false;
    bool noteKeepGoing = false;
    bool taskStep = false;
    bool taskDoneAsk = false; // the task step asks "Done with …?", not "Wrap up this block?"
    bool habitStep = false;
    bool stepKeepGoing = false; // Keep going in the task step

    bool operator==(const RunningParts&) const = default;
};

RunningParts runningParts(const RunningInputs& in);

// The disc's centre: the time left, or at the bell the time past it with a plus sign.
std::string discClockText(const TimerView& view);
// Whole minutes left, rounded up, for the disc's spoken label.
std::int64_t minutesLeft(const TimerView& view);

enum class FocusKey { None, TogglePause, Extend, Wrap, Skip };

// Space, E, W and S while a block runs; typing and any Command, Control or Alt leave the press
// alone. Letters count in either case.
FocusKey decideFocusKey(const TypedKey& press, TargetKind target);

// The mascot's pose and the heading's text key after a block ends.
struct TransitionLook {
    std::string pose;
    std::string headingKey;

    bool operator==(const TransitionLook&) const = default;
};

TransitionLook transitionLook(const LastFinished& finished);

} // namespace gw
