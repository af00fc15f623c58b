#include "core/hotkeys.h"

#include "core/plain_text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace gw {

namespace {

// Returns at least one part and keeps empty ones: "Ctrl++" gives "Ctrl", "" and "", which joined
// by "+" is the same text again.
std::vector<std::string> splitAccelerator(std::string_view accelerator) {
    std::vector<std::string> parts;
    while (true) {
        const auto plus = accelerator.find('+');
        parts.emplace_back(accelerator.substr(0, plus));
        if (plus == std::string_view::npos) {
            return parts;
        }
        accelerator.remove_prefix(plus + 1);
    }
}

bool isCommandOrControl(std::string_view part) {
    return part == "CommandOrControl" || part == "CmdOrCtrl";
}

// Matches the exact spelling and case, so "ctrl" comes back as written. The result may point into
// the argument, which must outlive it.
std::string_view macSymbol(std::string_view part) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> symbols{{
        {"CommandOrControl", "⌘"},
        {"CmdOrCtrl", "⌘"},
        {"Command", "⌘"},
        {"Cmd", "⌘"},
        {"Control", "⌃"},
        {"Ctrl", "⌃"},
        {"Shift", "⇧"},
        {"Alt", "⌥"},
        {"Option", "⌥"},
    }};
    for (const auto& [name, symbol] : symbols) {
        if (name == part) {
            return symbol;
        }
    }
    return part;
}

// An accelerator as modifier states and its key as written; `known` is false when a part before
// the key is no modifier name.
struct ParsedHotkey {
    HotkeyKeys keys;
    std::string key;
    bool known = true;
};

enum class Modifier { CommandOrControl, Meta, Ctrl, Shift, Alt };

std::optional<Modifier> modifierNamed(std::string_view part) {
    static constexpr std::array<std::pair<std::string_view, Modifier>, 11> names{{
        {"commandorcontrol", Modifier::CommandOrControl},
        {"cmdorctrl", Modifier::CommandOrControl},
        {"command", Modifier::Meta},
        {"cmd", Modifier::Meta},
        {"super", Modifier::Meta},
        {"meta", Modifier::Meta},
        {"control", Modifier::Ctrl},
        {"ctrl", Modifier::Ctrl},
        {"shift", Modifier::Shift},
        {"alt", Modifier::Alt},
        {"option", Modifier::Alt},
    }};
    // Lowered first, so the table's names must stay in lower case.
    const std::string lower = lowerAscii(part);
    for (const auto& [name, modifier] : names) {
        if (name == lower) {
            return modifier;
        }
    }
    return std::nullopt;
}

void hold(Modifier modifier, Os os, HotkeyKeys& keys) {
    switch (modifier) {
    case Modifier::CommandOrControl:
        (os == Os::MacOs ? keys.meta : keys.ctrl) = true;
        break;
    case Modifier::Meta:
        keys.meta = true;
        break;
    case Modifier::Ctrl:
        keys.ctrl = true;
        break;
    case Modifier::Shift:
        keys.shift = true;
        break;
    case Modifier::Alt:
        keys.alt = true;
        break;
    }
}

// Takes modifiers off the front until no plus is left. "Shift+" ends with an empty key, which
// callers have to check for.
ParsedHotkey parseHotkey(std::string_view accelerator, Os os) {
    ParsedHotkey parsed;
    while (true) {
        const std::size_t plus = accelerator.find('+');
        // "Ctrl++" names the plus key itself.
        if (plus == std::string_view::npos || accelerator == "+") {
            parsed.key = std::string(accelerator);
            return parsed;
        }
        if (const auto modifier = modifierNamed(accelerator.substr(0, plus))) {
            hold(*modifier, os, parsed.keys);
        } else {
            // Parsing goes on, so the key is still filled in; hotkeyKeys turns the flag into no
            // result.
            parsed.known = false;
        }
        // In "Ctrl++" this removes "Ctrl+" and leaves "+", which the next pass takes as the key.
        accelerator.remove_prefix(plus + 1);
    }
}

// Key names whose keysym is spelled differently.
std::string keysymNameOf(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 31> names{{
        {"space", "space"},
        {"enter", "Return"},
        {"return", "Return"},
        {"esc", "Escape"},
        {"escape", "Escape"},
        {"tab", "Tab"},
        {"backspace", "BackSpace"},
        {"delete", "Delete"},
        {"insert", "Insert"},
        {"up", "Up"},
        {"down", "Down"},
        {"left", "Left"},
        {"right", "Right"},
        {"home", "Home"},
        {"end", "End"},
        {"pageup", "Prior"},
        {"pagedown", "Next"},
        {"plus", "plus"},
        {"+", "plus"},
        {"minus", "minus"},
        {"-", "minus"},
        {"=", "equal"},
        {",", "comma"},
        {".", "period"},
        {"/", "slash"},
        {";", "semicolon"},
        {"'", "apostrophe"},
        {"[", "bracketleft"},
        {"]", "bracketright"},
        {"\\", "backslash"},
        {"`", "grave"},
    }};
    const std::string lower = lowerAscii(key);
    for (const auto& [name, keysym] : names) {
        if (name == lower) {
            return std::string(keysym);
        }
    }
    // Letters grab the key whatever the case, and so do function keys typed in lower case;
    // other keysym names pass through as written.
    if (key.size() == 1) {
        return lower;
    }
    // "f5" and "F5" both give "F5". A lone "f" has already returned as a letter.
    if (lower.size() > 1 && lower[0] == 'f' &&
        lower.find_first_not_of("0123456789", 1) == std::string::npos) {
        return "F" + lower.substr(1);
    }
    return std::string(key);
}

} // namespace

std::string_view osName(Os os) {
    switch (os) {
    case Os::MacOs:
        return "macos";
    case Os::Windows:
        return "windows";
    case Os::Linux:
        return "linux";
    case Os::Unknown:
        break;
    }
    return "unknown";
}

Os detectOs(std::string_view platformText) {
    const auto has = [&](std::string_view word) {
        return platformText.find(word) != std::string_view::npos;
    };
    // The words are matched with their case, and the first system found wins.
    if (has("Mac OS X") || has("Macintosh")) {
        return Os::MacOs;
    }
    if (has("Windows")) {
        return Os::Windows;
    }
    if (has("Linux")) {
        return Os::Linux;
    }
    return Os::Unknown;
}

namespace {

std::optional<Os>& hostOsOverride() {
    static std::optional<Os> os;
    return os;
}

Os builtForOs() {
#if defined(__APPLE__)
    return Os::MacOs;
#elif defined(_WIN32)
    return Os::Windows;
#elif defined(__linux__)
    return Os::Linux;
#else
    return Os::Unknown;
#endif
}

} // namespace

Os hostOs() {
    return hostOsOverride().value_or(builtForOs());
}

void setHostOs(std::optional<Os> os) {
    hostOsOverride() = os;
}

std::string formatHotkey(std::string_view accelerator, Os os) {
    std::string out;
    bool first = true;
    for (const auto& part : splitAccelerator(accelerator)) {
        if (os == Os::MacOs) {
            out += macSymbol(part);
            continue;
        }
        // Every part gets its separator, an empty one too, so "+P" stays "+P".
        if (!first) {
            out += '+';
        }
        first = false;
        out += isCommandOrControl(part) ? std::string_view("Ctrl") : std::string_view(part);
    }
    return out;
}

bool matchesHotkey(const KeyPress& press, std::string_view accelerator, Os os) {
    const ParsedHotkey parsed = parseHotkey(accelerator, os);
    const HotkeyKeys& wanted = parsed.keys;
    // An accelerator without a key ("", "Shift+") would otherwise match a press with no key text.
    if (parsed.key.empty()) {
        return false;
    }
    // The flags must agree both ways: an extra modifier held down fails as surely as a missing
    // one.
    if (press.meta != wanted.meta || press.ctrl != wanted.ctrl || press.shift != wanted.shift ||
        press.alt != wanted.alt) {
        return false;
    }
    const std::string key = lowerAscii(parsed.key);
    // The space bar's key text is " ", which would not equal the name "space", so its code
    // decides.
    const std::string pressed = press.code == "Space" ? "space" : lowerAscii(press.key);
    // For "P" the second test compares the code "KeyP", lowered to "keyp", with "key" + "p", so
    // the key in that position matches even when the layout or Alt gives other text.
    return pressed == key || lowerAscii(press.code) == "key" + key;
}

std::optional<HotkeyKeys> hotkeyKeys(std::string_view accelerator, Os os) {
    ParsedHotkey parsed = parseHotkey(accelerator, os);
    if (parsed.key.empty() || !parsed.known) {
        return std::nullopt;
    }
    // Only here is the keysym set, so the keys from parseHotkey alone carry an empty one.
    parsed.keys.keysym = keysymNameOf(parsed.key);
    return parsed.keys;
}

bool sameHotkey(std::string_view a, std::string_view b, Os os) {
    const auto first = hotkeyKeys(a, os);
    // Without the first test two texts that name no keys would compare equal, as two empty
    // optionals do.
    return first && first == hotkeyKeys(b, os);
}

} // namespace gw
