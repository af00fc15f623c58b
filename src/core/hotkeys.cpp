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
    auto parts = splitAccelerator(lowerAscii(accelerator));
    const std::string key = parts.back();
    parts.pop_back();
    // An accelerator without a key ("", "Shift+") would otherwise match a press with no key text.
    if (key.empty()) {
        return false;
    }
    const auto has = [&](std::string_view name) {
        return std::find(parts.begin(), parts.end(), name) != parts.end();
    };
    const bool commandOrControl = has("commandorcontrol") || has("cmdorctrl");
    const bool meta = has("command") || has("cmd") || (commandOrControl && os == Os::MacOs);
    const bool ctrl = has("control") || has("ctrl") || (commandOrControl && os != Os::MacOs);
    const bool shift = has("shift");
    const bool alt = has("alt") || has("option");
    if (press.meta != meta || press.ctrl != ctrl || press.shift != shift || press.alt != alt) {
        return false;
    }
    const std::string pressed = press.code == "Space" ? "space" : lowerAscii(press.key);
    return pressed == key || lowerAscii(press.code) == "key" + key;
}

} // namespace gw
