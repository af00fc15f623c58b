// The Focus screen's decisions: which view shows, which parts of a running block show for each
// block type and moment, the keys, the disc's centre, and the words after a block ends.
#include "ui/focus/focus_rules.h"

#include "core/dates.h"

#include <gtest/gtest.h>

#include <Qt>

namespace gw {
namespace {

// These tests check the Focus screen's rules as plain functions: each builds a small input by
// hand, calls one rule and compares the whole result. There is no store, window or running clock,
// so a failure points at the rule itself. Most are tables whose rows carry a name or their inputs
// into the failure message. blockOf() and viewAt() supply inputs with harmless defaults, so that a
// row spells out just what matters to it.
TEST(FocusView, FollowsActiveThenLastFinished) {
    struct Case {
        bool active, lastFinished;
        FocusView view;
    };
    // All four combinations are listed. The one with both set matters most: a running block wins
    // over the record of the one before it.
    for (const Case& c :
         {Case{true, false, FocusView::Running}, Case{true, true, FocusView::Running},
          Case{false, true, FocusView::Transition}, Case{false, false, FocusView::Nothing}}) {
        AppState state;
        if (c.active)
            state.active = ActiveBlock{};
        if (c.lastFinished)
            state.lastFinished = LastFinished{"b1", "work", {}, {}, 25, "done"};
        EXPECT_EQ(focusViewOf(state), c.view) << c.active << c.lastFinished;
    }
}

// With the defaults and kind "work" this describes project work; a label or a task id turns it
// into something else.
Block blockOf(std::string kind, std::string label = "", std::optional<std::string> taskId = {}) {
    Block block;
    block.kind = std::move(kind);
    block.label = std::move(label);
    block.taskId = std::move(taskId);
    return block;
}

TEST(FocusBlockType, ComesFromKindLabelAndTask) {
    EXPECT_EQ(blockTypeOf(blockOf("work")), BlockType::ProjectWork);
    // Within work, the label "tasks" or a task id decides the type. For a break the label has no
    // such effect: "lunch" is still a break.
    EXPECT_EQ(blockTypeOf(blockOf("work", "tasks")), BlockType::QuickTasks);
    EXPECT_EQ(blockTypeOf(blockOf("work", "", "t1")), BlockType::Task);
    EXPECT_EQ(blockTypeOf(blockOf("habit")), BlockType::Habit);
    EXPECT_EQ(blockTypeOf(blockOf("break", "lunch")), BlockType::Break);
}

// Only the phase, canExtend and capReached are set. The times keep TimerView's defaults, so a test
// that reads the clock text has to fill them in itself.
TimerView viewAt(TimerPhase phase, bool canExtend = true, bool capReached = false) {
    TimerView view;
    view.phase = phase;
    view.canExtend = canExtend;
    view.capReached = capReached;
    return view;
}

// One row per block type and moment: what the running view offers.
TEST(FocusRunningParts, ByBlockTypeAndMoment) {
    using P = TimerPhase;
    using T = BlockType;
    struct Case {
        const char* name;
        // Filled by position: block type, timer view, then whether the wrap-up step is open,
        // whether this is a starter block, and whether the block's task is still open. The three
        // flags are easy to swap without a compile error.
        RunningInputs in;
        // At the bell an open step replaces the bell card, and Keep going is offered only before
        // the bell: "project wrap open" has noteKeepGoing, "project bell, wrap open" doesn't. In
        // wrap-up time the note shows unasked for project work but not for a task. Extending
        // follows canExtend, so it is off in the cap and break rows. A new field in RunningParts
        // shifts the positions in every row.
        RunningParts parts;
    };
    // soundToggle, resumeFor, extend, opensWrapUp, bellCard, noteCard, noteKeepGoing, taskStep,
    // taskDoneAsk, habitStep, stepKeepGoing
    const Case cases[] = {
        {"project focus",
         {T::ProjectWork, viewAt(P::Focus), false, false, false},
         {true, false, true, true, BellCard::None, false, false, false, false, false, false}},
        {"project paused",
         {T::ProjectWork, viewAt(P::Paused), false, false, false},
         {true, true, true, true, BellCard::None, false, false, false, false, false, false}},
        {"project wrap-up heads-up",
         {T::ProjectWork, viewAt(P::WrapUp), false, false, false},
         {true, false, true, true, BellCard::None, true, false, false, false, false, false}},
        {"project wrap open",
         {T::ProjectWork, viewAt(P::Focus), true, false, false},
         {true, false, true, true, BellCard::None, true, true, false, false, false, false}},
        {"project bell",
         {T::ProjectWork, viewAt(P::Bell), false, false, false},
         {true, false, true, true, BellCard::StillFlying, false, false, false, false, false,
          false}},
        {"project bell, wrap open",
         {T::ProjectWork, viewAt(P::Bell), true, false, false},
         {true, false, true, true, BellCard::None, true, false, false, false, false, false}},
        {"starter bell",
         {T::ProjectWork, viewAt(P::Bell), false, true, false},
         {true, false, true, true, BellCard::Starter, false, false, false, false, false, false}},
        {"cap",
         {T::ProjectWork, viewAt(P::Bell, false, true), false, false, false},
         {true, false, false, true, BellCard::Cap, false, false, false, false, false, false}},
        {"quick tasks wrap open",
         {T::QuickTasks, viewAt(P::Focus), true, false, false},
         {true, false, true, true, BellCard::None, false, false, true, false, false, true}},
        {"task open, wrap open",
         {T::Task, viewAt(P::Focus), true, false, true},
         {true, false, true, true, BellCard::None, false, false, true, true, false, true}},
        {"task gone, bell",
         {T::Task, viewAt(P::Bell), true, false, false},
         {true, false, true, true, BellCard::None, false, false, true, false, false, false}},
        {"task in wrap-up time",
         {T::Task, viewAt(P::WrapUp), false, false, true},
         {true, false, true, true, BellCard::None, false, false, false, false, false, false}},
        {"habit focus",
         {T::Habit, viewAt(P::Focus), false, false, false},
         {false, false, true, false, BellCard::None, false, false, false, false, false, false}},
        {"habit paused",
         {T::Habit, viewAt(P::Paused), false, false, false},
         {false, false, true, false, BellCard::None, false, false, false, false, false, false}},
        {"habit bell",
         {T::Habit, viewAt(P::Bell), false, false, false},
         {false, false, true, false, BellCard::None, false, false, false, false, true, false}},
        {"break bell",
         {T::Break, viewAt(P::Bell, false), false, false, false},
         {false, false, false, false, BellCard::None, false, false, false, false, false, false}},
    };
    // The structs are compared whole, so a part that shows when it shouldn't fails the row just
    // like one that is missing.
    for (const Case& c : cases)
        EXPECT_EQ(runningParts(c.in), c.parts) << c.name;
}

TEST(FocusDisc, CentreShowsTimeLeftOrTimePastTheBell) {
    TimerView view = viewAt(TimerPhase::Focus);
    // 14 minutes and 5 seconds: the clock text is exact, but the minutes are rounded up, so 15 are
    // still left.
    view.remainingMs = 14 * MINUTE_MS + 5000;
    EXPECT_EQ(discClockText(view), "14:05");
    EXPECT_EQ(minutesLeft(view), 15);
    // From the bell on, the text comes from overtimeMs and carries a plus sign, even at zero.
    // 83'000 ms is 1 minute and 23 seconds, hence +1:23.
    view.phase = TimerPhase::Bell;
    view.remainingMs = 0;
    view.overtimeMs = 0;
    EXPECT_EQ(discClockText(view), "+0:00");
    EXPECT_EQ(minutesLeft(view), 0);
    view.overtimeMs = 83'000;
    EXPECT_EQ(discClockText(view), "+1:23");
}

TEST(FocusKeys, ActOnlyOutsideTypingAndWithoutModifiers) {
    struct Case {
        const char* name;
        TypedKey press;
        TargetKind target;
        FocusKey key;
    };
    // Fills just the key and its text; the modifier flags stay off until a case sets one.
    const auto press = [](int key, const char* text) {
        return TypedKey{key, QString::fromUtf8(text)};
    };
    TypedKey ctrlE = press(Qt::Key_E, "e");
    ctrlE.ctrl = true;
    TypedKey altS = press(Qt::Key_S, "s");
    altS.alt = true;
    TypedKey metaW = press(Qt::Key_W, "w");
    metaW.meta = true;
    // Shift is the one modifier that doesn't block a key, so a capital W still wraps up. Ctrl, Alt
    // and Meta each turn the press into no action.
    TypedKey shiftW = press(Qt::Key_W, "W");
    shiftW.shift = true;
    // The target matters differently for Space and for letters. A focused button uses Space
    // itself, so the rule leaves it alone there, while S still skips. In text fields and
    // drop-downs neither kind of key acts.
    const Case cases[] = {
        {"space", press(Qt::Key_Space, " "), TargetKind::None, FocusKey::TogglePause},
        {"e", press(Qt::Key_E, "e"), TargetKind::None, FocusKey::Extend},
        {"W in capitals", shiftW, TargetKind::None, FocusKey::Wrap},
        {"s", press(Qt::Key_S, "s"), TargetKind::None, FocusKey::Skip},
        {"letter on a focused button", press(Qt::Key_S, "s"), TargetKind::Button, FocusKey::Skip},
        {"space on a focused button presses it", press(Qt::Key_Space, " "), TargetKind::Button,
         FocusKey::None},
        {"space in the note types", press(Qt::Key_Space, " "), TargetKind::TextArea,
         FocusKey::None},
        {"e in a field types", press(Qt::Key_E, "e"), TargetKind::TextInput, FocusKey::None},
        {"w in a drop-down", press(Qt::Key_W, "w"), TargetKind::Select, FocusKey::None},
        {"ctrl+e", ctrlE, TargetKind::None, FocusKey::None},
        {"alt+s", altS, TargetKind::None, FocusKey::None},
        {"meta+w", metaW, TargetKind::None, FocusKey::None},
        {"other letter", press(Qt::Key_X, "x"), TargetKind::None, FocusKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideFocusKey(c.press, c.target), c.key) << c.name;
}

TEST(FocusTransition, PoseAndHeadingFollowKindAndStatus) {
    struct Case {
        const char* kind;
        const char* status;
        TransitionLook look;
    };
    // The status is looked at before the kind: a skipped block gets the same look whether it was
    // work or a habit. Celebrating is kept for work that was done. The second value is the key of
    // a text, not the words shown.
    for (const Case& c : {Case{"work", "done", {"celebrate", "transition.title"}},
                          Case{"work", "skipped", {"nod", "transition.skippedTitle"}},
                          Case{"habit", "done", {"nod", "transition.habitTitle"}},
                          Case{"break", "done", {"nod", "transition.habitTitle"}},
                          Case{"habit", "skipped", {"nod", "transition.skippedTitle"}}}) {
        LastFinished finished;
        finished.kind = c.kind;
        finished.status = c.status;
        EXPECT_EQ(transitionLook(finished), c.look) << c.kind << ' ' << c.status;
    }
}

} // namespace
} // namespace gw
