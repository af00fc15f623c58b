#pragma once

// Display and matching of accelerators such as "CommandOrControl+Shift+Space", and the keys
// they name: one reading for the in-window match, the global hotkeys and telling two apart.

#include <optional>
#include <string>
#include <string_view>

namespace gw {

enum class Os { MacOs, Windows, Linux, Unknown };

// "macos", "windows", "linux" or "unknown".
std::string_view osName(Os os);

// Reads the system from a platform description such as a user-agent text.
Os detectOs(std::string_view platformText);

// The system this program runs on: the one it was built for, unless a host that learns it only
// at run time (the browser page, from its user agent) has said otherwise.
Os hostOs();
// Empty goes back to the build's own answer.
void setHostOs(std::optional<Os> os);

// One key press: the key's text ("p", " ", "F1"), its physical key code ("KeyP", "Space") and
// the modifier states.
struct KeyPress {
    std::string key;
    std::string code;
    bool meta = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// macOS shows modifier symbols run together (⌘⇧Space); elsewhere the parts stay joined by "+".
std::string formatHotkey(std::string_view accelerator, Os os = hostOs());

// Letter keys also match by physical position, whatever the keyboard layout.
bool matchesHotkey(const KeyPress& press, std::string_view accelerator, Os os = hostOs());

// The keys an accelerator names, as the desktop grabs them: the modifiers and the key's keysym
// name ("Return" for "enter" and "return", "plus" for "+", letters in lower case).
struct HotkeyKeys {
    bool meta = false; // Command, Super
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string keysym;

    bool operator==(const HotkeyKeys&) const = default;
};

// Nothing for a text with no key or an unknown modifier. "Ctrl++" names the plus key.
std::optional<HotkeyKeys> hotkeyKeys(std::string_view accelerator, Os os = hostOs());

// Whether two accelerators name the same keys as the desktop reads them, whatever their
// spelling: "ctrl+alt+g" and "Alt+Control+G" do. A text with no key or an unknown modifier names
// no keys, so it is refused for its own reason instead.
bool sameHotkey(std::string_view a, std::string_view b, Os os = hostOs());

} // namespace gw
