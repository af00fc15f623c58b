/*
 * Maps one key press to at most one shell action and keeps no state. The order of tests in
 * decideShellKey is the rule: Command or Control with a digit, and F1, come before the typing test
 * and so work inside text fields. The later shortcuts need a press that is not typing and has no
 * Control, Meta or Alt.
 */
#include "ui/shell/shell_keys.h"

#include <Qt>

namespace gw {

namespace {

bool isTextEntry(TargetKind target) {
    return target == TargetKind::TextInput || target == TargetKind::TextArea ||
           target == TargetKind::Select || target == TargetKind::Editable;
}

bool isPressable(TargetKind target) {
    return target == TargetKind::Button || target == TargetKind::Link ||
           target == TargetKind::Radio || target == TargetKind::Switch ||
           target == TargetKind::Checkbox;
}

bool pressesControl(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool countsAsTyping(const TypedKey& press, TargetKind target) {
    return isTextEntry(target) || (pressesControl(press.key) && isPressable(target));
}

ShellKeyDecision decideShellKey(const TypedKey& press, TargetKind target, QStringView currentPath) {
    const bool commandOrControl = press.ctrl || press.meta;
    // Digit key codes are consecutive, so Ctrl+3 yields 3.
    if (commandOrControl && !press.shift && !press.alt && press.key >= Qt::Key_1 &&
        press.key <= Qt::Key_9)
        return {ShellKeyEffect::GoToDigit, press.key - Qt::Key_0};
    if (press.key == Qt::Key_F1)
        return {ShellKeyEffect::Help};
    if (countsAsTyping(press, target) || commandOrControl || press.alt)
        return {};
    // Shift is not ruled out, since many layouts need it for "?". Text is compared exactly, so a
    // capital "C" does not match.
    if (press.text == u"?")
        return {ShellKeyEffect::Shortcuts};
    if (press.text == u"c")
        return {ShellKeyEffect::Capture};
    if (press.text == u"n" && currentPath == u"/habits")
        return {ShellKeyEffect::NewItem};
    // The Focus screen handles Space itself.
    if (press.key == Qt::Key_Space && currentPath != u"/focus")
        return {ShellKeyEffect::TogglePause};
    return {};
}

} // namespace gw
