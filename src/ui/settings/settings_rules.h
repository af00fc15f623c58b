#pragma once

// How the settings screen turns what was typed into a value worth saving. Each rule answers
// nothing when the field should go back to (or keep) the stored value instead.

#include <optional>
#include <string>
#include <string_view>

namespace gw {

struct MinutesRange {
    int min = 0;
    int max = 0;
};

// The allowed range of a minutes setting; nothing for a key that has no minutes field.
std::optional<MinutesRange> minutesRange(std::string_view key);

// A number rounded to whole minutes when it lies inside the range; "25.4" reads as 25.
std::optional<int> readMinutes(std::string_view text, MinutesRange range);

// Only a complete time of day, two digits colon two digits, is saved while typing.
bool isSavableClockTime(std::string_view text);

// The trimmed text when it differs from the stored one.
std::optional<std::string> changedText(std::string_view typed, std::string_view stored);

// The taskbar keeps its button only where closing to it means something: a desktop window on a
// system whose taskbar shows it. A page has no window of its own to keep; its tab just closes.
bool offersCloseToTaskbar(std::string_view platformKind, std::string_view os);

// The catalogue key of the settings text `name` for the platform of that kind. A page words some
// rows for what it is: its shortcuts hold only while its tab has the keyboard, and its data lives
// in the browser.
std::string settingsTextKey(std::string_view name, std::string_view platformKind);

// What a shortcut row says when its text is not registered, by one of the reasons in
// core/hotkey_clash.h; empty when there is no reason.
std::string hotkeyRefusalText(std::string_view reason);
// The command the row of the shortcut `setting` offers to bind in the desktop's own keyboard
// settings, where the desktop will not hold the shortcut for the app; empty elsewhere.
std::string hotkeyBindCommand(std::string_view reason, std::string_view setting);
// What a row says of the keys the desktop runs its shortcut with; empty when it gave none.
std::string hotkeyGivenText(std::string_view keys);

} // namespace gw
