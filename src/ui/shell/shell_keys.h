#pragma once

#include <QString>
#include <QStringView>

namespace gw {

// What kind of element has the keyboard focus when a key is pressed in the main window.
enum class TargetKind {
    None,
    TextInput,
    TextArea,
    Select,
    Editable,
    Button,
    Link,
    Radio,
    Switch,
    Checkbox
};

struct TypedKey {
    int key = 0;  // a Qt::Key
    QString text; // what the key types, after Shift and Caps Lock
    bool ctrl = false;
    bool meta = false;
    bool shift = false;
    bool alt = false;
};

// NewItem: the screen's own "new" action (n on a screen that has one).
enum class ShellKeyEffect { None, GoToDigit, Help, Shortcuts, Capture, TogglePause, NewItem };

struct ShellKeyDecision {
    ShellKeyEffect effect = ShellKeyEffect::None;
    int digit = 0; // for GoToDigit
};

// A press that belongs to the focused element: typing into a field, or Space and Enter
// pressing a control. Shortcuts leave such presses alone.
bool countsAsTyping(const TypedKey& press, TargetKind target);

// The shell's own keyboard shortcuts. Control and Meta both stand for "Command or Control".
ShellKeyDecision decideShellKey(const TypedKey& press, TargetKind target, QStringView currentPath);

} // namespace gw
