#include "ui/shell/shell_keys.h"

#include "ui/shell/focus_target.h"
#include "ui/shell/typing_burst.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "qt_printers.h"

namespace gw {
namespace {

// Each modifier is its own bit, so they combine with |: Ctrl | Shift is 1 + 4 = 5, and press reads
// both back out.
enum Held { None = 0, Ctrl = 1, Meta = 2, Shift = 4, Alt = 8 };

// Key and text are given separately because they can disagree with the modifiers: with Caps Lock
// the text is "C" though Shift is not held. The four flags are filled by position as Ctrl, Meta,
// Shift, Alt. Swapping two would still compile, so this order must match the fields of TypedKey.
TypedKey press(int key, const char* text, int held = None) {
    return {key,
            QString::fromLatin1(text),
            (held & Ctrl) != 0,
            (held & Meta) != 0,
            (held & Shift) != 0,
            (held & Alt) != 0};
}

TEST(ShellKeysTest, DecisionsInTheHandlersOrder) {
    using E = ShellKeyEffect;
    using T = TargetKind;
    struct Case {
        const char* name;
        TypedKey press;
        // Fields, editable elements and drop-downs keep plain typing for themselves, so c there
        // has no effect, yet F1 and Ctrl with a digit get through even while typing. A button
        // leaves c, n and ? to the shell but keeps Space, as do links, radios, switches and check
        // boxes.
        TargetKind target;
        // The path is compared whole, not by its beginning: n adds a habit on /habits but not on
        // /habits/new, and Space is left to the screen on /focus but still toggles the pause on
        // /focusing.
        const char* path;
        ShellKeyEffect effect;
        // Stays 0 for every effect but GoToDigit. A refused press must not leak its digit, so
        // Ctrl+Shift+3 expects 0 and not 3.
        int digit;
    };
    // Shift is judged key by key: it cancels c, n and a Ctrl digit, but ? is typed with it and
    // Space ignores it. Letters are matched by their text, so a capital C from Caps Lock does
    // nothing although no modifier is reported. Ctrl and Meta both serve as the command key for
    // digits.
    const Case cases[] = {
        {"Ctrl+1 goes to Today", press(Qt::Key_1, "1", Ctrl), T::None, "/plan", E::GoToDigit, 1},
        {"Ctrl+3 while typing goes to Projects", press(Qt::Key_3, "3", Ctrl), T::TextInput,
         "/tasks", E::GoToDigit, 3},
        {"Meta+9 counts as Command", press(Qt::Key_9, "9", Meta), T::TextArea, "/", E::GoToDigit,
         9},
        {"Ctrl+Shift+3 does nothing", press(Qt::Key_3, "3", Ctrl | Shift), T::None, "/", E::None,
         0},
        {"Ctrl+Shift+3 as the shifted key does nothing",
         press(Qt::Key_NumberSign, "#", Ctrl | Shift), T::None, "/", E::None, 0},
        {"Ctrl+Alt+3 does nothing", press(Qt::Key_3, "3", Ctrl | Alt), T::None, "/", E::None, 0},
        {"Ctrl+0 is no item", press(Qt::Key_0, "0", Ctrl), T::None, "/", E::None, 0},
        {"a digit alone is typing or nothing", press(Qt::Key_3, "3"), T::None, "/", E::None, 0},
        {"F1 opens help", press(Qt::Key_F1, ""), T::None, "/", E::Help, 0},
        {"F1 also while typing", press(Qt::Key_F1, ""), T::TextArea, "/", E::Help, 0},
        {"? typed with Shift opens the list", press(Qt::Key_Question, "?", Shift), T::None, "/",
         E::Shortcuts, 0},
        {"? on a button opens the list", press(Qt::Key_Question, "?", Shift), T::Button, "/",
         E::Shortcuts, 0},
        {"? while typing is typed", press(Qt::Key_Question, "?", Shift), T::TextInput, "/", E::None,
         0},
        {"c shows capture", press(Qt::Key_C, "c"), T::None, "/plan", E::Capture, 0},
        {"C with Shift does nothing", press(Qt::Key_C, "C", Shift), T::None, "/", E::None, 0},
        {"C with Caps Lock does nothing", press(Qt::Key_C, "C"), T::None, "/", E::None, 0},
        {"Ctrl+C does nothing", press(Qt::Key_C, "c", Ctrl), T::None, "/", E::None, 0},
        {"Alt+c does nothing", press(Qt::Key_C, "c", Alt), T::None, "/", E::None, 0},
        {"c in a drop-down is typing", press(Qt::Key_C, "c"), T::Select, "/", E::None, 0},
        {"c in an editable element is typing", press(Qt::Key_C, "c"), T::Editable, "/", E::None, 0},
        {"c on a button still captures", press(Qt::Key_C, "c"), T::Button, "/", E::Capture, 0},
        {"n on Habits adds one", press(Qt::Key_N, "n"), T::Button, "/habits", E::NewItem, 0},
        {"n in a field on Habits is typed", press(Qt::Key_N, "n"), T::TextInput, "/habits", E::None,
         0},
        {"N with Shift on Habits does nothing", press(Qt::Key_N, "N", Shift), T::None, "/habits",
         E::None, 0},
        {"Ctrl+n on Habits does nothing", press(Qt::Key_N, "n", Ctrl), T::None, "/habits", E::None,
         0},
        {"n in a habit's editor does nothing", press(Qt::Key_N, "n"), T::None, "/habits/new",
         E::None, 0},
        {"Space toggles the pause", press(Qt::Key_Space, " "), T::None, "/", E::TogglePause, 0},
        {"Space below focus toggles too", press(Qt::Key_Space, " "), T::None, "/focusing",
         E::TogglePause, 0},
        {"Space on a focused button presses it", press(Qt::Key_Space, " "), T::Button, "/", E::None,
         0},
        {"Space on a link", press(Qt::Key_Space, " "), T::Link, "/", E::None, 0},
        {"Space on a radio", press(Qt::Key_Space, " "), T::Radio, "/", E::None, 0},
        {"Space on a switch", press(Qt::Key_Space, " "), T::Switch, "/", E::None, 0},
        {"Space on a check box", press(Qt::Key_Space, " "), T::Checkbox, "/", E::None, 0},
        {"Space in a field is typed", press(Qt::Key_Space, " "), T::TextInput, "/", E::None, 0},
        {"Space on focus is the screen's own", press(Qt::Key_Space, " "), T::None, "/focus",
         E::None, 0},
        {"Shift+Space toggles", press(Qt::Key_Space, " ", Shift), T::None, "/", E::TogglePause, 0},
        {"Ctrl+Space does nothing", press(Qt::Key_Space, " ", Ctrl), T::None, "/", E::None, 0},
        {"Enter on a button presses it", press(Qt::Key_Return, "\r"), T::Button, "/", E::None, 0},
        {"Escape is not the shell's", press(Qt::Key_Escape, ""), T::None, "/", E::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShellKeyDecision decision =
            decideShellKey(c.press, c.target, QString::fromLatin1(c.path));
        EXPECT_EQ(decision.effect, c.effect);
        EXPECT_EQ(decision.digit, c.digit);
    }
}

// The focused element's kind, read from real Qt Quick items.
TEST(ShellKeysTest, TargetKindOfFocusedItems) {
    // Declared first so that it is destroyed last, after the component and the items made from it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The link is a bare Rectangle that only its accessible role sets apart from the plain one.
    // Importing the Basic style by name keeps the controls the same on every platform.
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Item {
            TextField { objectName: "field" }
            TextArea { objectName: "area" }
            TextEdit { objectName: "edit" }
            ComboBox { objectName: "select"; model: ["a"] }
            Button { objectName: "button"; Item { objectName: "insideButton" } }
            RadioButton { objectName: "radio" }
            Switch { objectName: "switch" }
            CheckBox { objectName: "checkbox" }
            Rectangle { objectName: "link"; Accessible.role: Accessible.Link }
            Rectangle { objectName: "plain" }
        }
    )",
                      QUrl());
    // The caller owns what create returns, and it is null when the QML does not load, in which
    // case the next line prints the reason.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    const std::pair<const char*, TargetKind> cases[] = {
        {"field", TargetKind::TextInput},   {"area", TargetKind::TextArea},
        {"edit", TargetKind::Editable},     {"select", TargetKind::Select},
        {"button", TargetKind::Button},     {"insideButton", TargetKind::Button},
        {"radio", TargetKind::Radio},       {"switch", TargetKind::Switch},
        {"checkbox", TargetKind::Checkbox}, {"link", TargetKind::Link},
        {"plain", TargetKind::None},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        // The search goes through all descendants, so it also reaches the item nested in the
        // button.
        auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        ASSERT_TRUE(item);
        // For insideButton the answer cannot come from the item itself, a plain Item. It has to
        // come from the button around it, so focus inside a control counts as focus on it.
        EXPECT_EQ(targetKindOf(item), kind);
    }
    // With nothing focused the kind is None, under which the table above lets the shell's
    // single-key shortcuts work.
    EXPECT_EQ(targetKindOf(nullptr), TargetKind::None);
}

// One key after another, each with its target and the time since the previous key; whether the
// burst drops it.
TEST(ShellKeysTest, TheRestOfASentenceWhoseFieldWentIsDropped) {
    using T = TargetKind;
    struct Step {
        TypedKey press;
        TargetKind target;
        std::int64_t afterMs;
        bool dropped;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::int64_t quick = 120;
    const std::int64_t pause = TypingBurst::PAUSE_MS + 1;
    const Case cases[] = {
        {"letters and spaces after the field went",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_E, "e"), T::Button, quick, true},
          {press(Qt::Key_Space, " "), T::Button, quick, true},
          {press(Qt::Key_S, "s"), T::None, quick, true},
          {press(Qt::Key_Return, "\r"), T::Button, quick, true},
          {press(Qt::Key_Shift, "", Shift), T::Button, quick, false},
          {press(Qt::Key_P, "P", Shift), T::Button, quick, true}}},
        {"a pause ends the sentence",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_S, "s"), T::Button, pause, false}}},
        {"every dropped key keeps the sentence going",
         {{press(Qt::Key_N, "n"), T::TextInput, 0, false},
          {press(Qt::Key_E, "e"), T::None, TypingBurst::PAUSE_MS, true},
          {press(Qt::Key_S, "s"), T::None, TypingBurst::PAUSE_MS, true},
          {press(Qt::Key_S, "s"), T::None, pause, false}}},
        {"Tab moves on deliberately",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_Tab, "\t"), T::TextArea, quick, false},
          {press(Qt::Key_Space, " "), T::Button, quick, false}}},
        {"Escape ends it",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_Escape, "\x1b"), T::None, quick, false},
          {press(Qt::Key_S, "s"), T::None, quick, false}}},
        {"a key with Control is a command",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_Return, "\r", Ctrl), T::TextArea, quick, false},
          {press(Qt::Key_Space, " "), T::Button, quick, false}}},
        {"Enter in a one-line field submits",
         {{press(Qt::Key_N, "n"), T::TextInput, 0, false},
          {press(Qt::Key_Return, "\r"), T::TextInput, quick, false},
          {press(Qt::Key_N, "n"), T::None, quick, false}}},
        {"Enter in a text area is typing",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_Return, "\r"), T::TextArea, quick, false},
          {press(Qt::Key_S, "s"), T::Button, quick, true}}},
        {"erasing is typing",
         {{press(Qt::Key_Backspace, "\b"), T::TextArea, 0, false},
          {press(Qt::Key_E, "e"), T::Button, quick, true}}},
        {"nothing typed, nothing dropped",
         {{press(Qt::Key_E, "e"), T::None, 0, false},
          {press(Qt::Key_Space, " "), T::Button, quick, false}}},
        {"an arrow between ends it",
         {{press(Qt::Key_N, "n"), T::TextArea, 0, false},
          {press(Qt::Key_Down, ""), T::Button, quick, false},
          {press(Qt::Key_S, "s"), T::Button, quick, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingBurst burst;
        std::int64_t now = 1000;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            now += step.afterMs;
            EXPECT_EQ(burst.drops(step.press, step.target, now), step.dropped);
        }
    }
}

TEST(ShellKeysTest, APointerPressEndsTheSentence) {
    TypingBurst burst;
    EXPECT_FALSE(burst.drops(press(Qt::Key_N, "n"), TargetKind::TextArea, 0));
    burst.interrupt();
    EXPECT_FALSE(burst.drops(press(Qt::Key_S, "s"), TargetKind::Button, 10));
}

// Letters after a control went are shortcuts as ever; a screen placing its focus ends only the
// presses meant for a gone control, not a sentence.
TEST(ShellKeysTest, LettersAfterAGoneControlAreNotPresses) {
    TypingBurst burst;
    EXPECT_FALSE(burst.drops(press(Qt::Key_Return, "\r"), TargetKind::Button, 0));
    burst.controlWent(40);
    EXPECT_FALSE(burst.drops(press(Qt::Key_N, "n"), TargetKind::None, 120));

    // A screen left by Ctrl+3: what had the focus went, but no press took it away.
    EXPECT_FALSE(burst.drops(press(Qt::Key_3, "3", Ctrl), TargetKind::Button, 1000));
    burst.controlWent(1040);
    EXPECT_FALSE(burst.drops(press(Qt::Key_Space, " "), TargetKind::Button, 1120));
}

TEST(ShellKeysTest, APlacedFocusKeepsTheSentenceGoing) {
    TypingBurst burst;
    EXPECT_FALSE(burst.drops(press(Qt::Key_N, "n"), TargetKind::TextArea, 0));
    burst.controlWent(40);
    burst.focusPlaced();
    EXPECT_TRUE(burst.drops(press(Qt::Key_S, "s"), TargetKind::Button, 120));
}

// Enter presses a control that then goes away; what the next presses do.
TEST(ShellKeysTest, PressesMeantForAGoneControlAreDropped) {
    struct Case {
        const char* name;
        bool pointed;           // the control was clicked, not pressed by key
        bool placed;            // the next view put the focus on its own control
        std::int64_t wentAfter; // ms from the press to the control going
        std::int64_t nextAfter; // ms from its going to each next press
        std::vector<bool> dropped;
    };
    const std::int64_t pause = TypingBurst::PAUSE_MS + 1;
    const Case cases[] = {
        {"Enter twice more at once", false, false, 80, 150, {true, true}},
        {"a pause, then a deliberate press", false, false, 80, pause, {false, false}},
        {"a click is no key", true, false, 80, 150, {false}},
        {"long after the last key", false, false, pause, 150, {false}},
        {"the next step's own button takes it", false, true, 80, 150, {false}},
    };
    const TypedKey enter = press(Qt::Key_Return, "\r");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingBurst burst;
        std::int64_t now = 1000;
        EXPECT_FALSE(burst.drops(enter, TargetKind::Button, now));
        if (c.pointed)
            burst.interrupt();
        now += c.wentAfter;
        burst.controlWent(now);
        if (c.placed)
            burst.focusPlaced();
        for (const bool dropped : c.dropped) {
            now += c.nextAfter;
            EXPECT_EQ(burst.drops(enter, TargetKind::Button, now), dropped);
        }
    }
}

// Open, closed and non-modal popups, declared straight in the window and made by a Loader.
TEST(ShellKeysTest, ModalDialogOpenReadsTheWindowsPopups) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        Window {
            property alias loaded: loader.active
            T.Popup { objectName: "tip"; modal: false }
            Item {
                T.Popup { objectName: "dialog"; modal: true }
            }
            Loader {
                id: loader
                active: false
                sourceComponent: Item {
                    T.Popup { objectName: "loaded"; modal: true; visible: true }
                }
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    auto popup = [&](const char* name) { return root->findChild<QObject*>(name); };
    EXPECT_FALSE(modalDialogOpen(window));
    popup("tip")->setProperty("visible", true);
    EXPECT_FALSE(modalDialogOpen(window)) << "a tooltip does not hold the keys";
    popup("dialog")->setProperty("visible", true);
    EXPECT_TRUE(modalDialogOpen(window));
    popup("dialog")->setProperty("visible", false);
    EXPECT_FALSE(modalDialogOpen(window));
    root->setProperty("loaded", true);
    EXPECT_TRUE(modalDialogOpen(window));
    EXPECT_FALSE(modalDialogOpen(nullptr));
}

} // namespace
} // namespace gw
