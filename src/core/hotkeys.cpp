#include "core/hotkeys.h"

#include "core/plain_text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace gw {

namespace {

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

// An accelerator as modifier states and a lower-case key; `known` is false when a part before the
// key is no modifier name.
struct ParsedHotkey {
    bool meta = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string key;
    bool known = true;

    bool sameKeys(const ParsedHotkey& other) const {
        return meta == other.meta && ctrl == other.ctrl && shift == other.shift &&
               alt == other.alt && key == other.key;
    }
};

ParsedHotkey parseHotkey(std::string_view accelerator, Os os) {
    auto parts = splitAccelerator(lowerAscii(accelerator));
    ParsedHotkey parsed;
    parsed.key = parts.back();
    parts.pop_back();
    bool commandOrControl = false;
    for (const auto& part : parts) {
        if (part == "commandorcontrol" || part == "cmdorctrl") {
            commandOrControl = true;
        } else if (part == "command" || part == "cmd") {
            parsed.meta = true;
        } else if (part == "control" || part == "ctrl") {
            parsed.ctrl = true;
        } else if (part == "shift") {
            parsed.shift = true;
        } else if (part == "alt" || part == "option") {
            parsed.alt = true;
        } else {
            parsed.known = false;
        }
    }
    parsed.meta = parsed.meta || (commandOrControl && os == Os::MacOs);
    parsed.ctrl = parsed.ctrl || (commandOrControl && os != Os::MacOs);
    return parsed;
}

// Key names the desktop grabs as one key.
std::string canonicalKey(std::string key) {
    if (key == "return") {
        return "enter";
    }
    if (key == "esc") {
        return "escape";
    }
    return key;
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

Os hostOs() {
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
    const ParsedHotkey wanted = parseHotkey(accelerator, os);
    // An accelerator without a key ("", "Shift+") would otherwise match a press with no key text.
    if (wanted.key.empty()) {
        return false;
    }
    if (press.meta != wanted.meta || press.ctrl != wanted.ctrl || press.shift != wanted.shift ||
        press.alt != wanted.alt) {
        return false;
    }
    const std::string pressed = press.code == "Space" ? "space" : lowerAscii(press.key);
    return pressed == wanted.key || lowerAscii(press.code) == "key" + wanted.key;
}

bool sameHotkey(std::string_view a, std::string_view b, Os os) {
    ParsedHotkey first = parseHotkey(a, os);
    ParsedHotkey second = parseHotkey(b, os);
    if (first.key.empty() || second.key.empty() || !first.known || !second.known) {
        return false;
    }
    first.key = canonicalKey(first.key);
    second.key = canonicalKey(second.key);
    return first.sameKeys(second);
}

} // namespace gw
