#include "core/windows_keys.h"

#include "core/hotkeys.h"

#include <array>
#include <charconv>
#include <utility>

namespace gw {

namespace {

constexpr std::uint32_t VK_F1_CODE = 0x70;
constexpr int LAST_FUNCTION_KEY = 24;

std::optional<std::uint32_t> functionKey(std::string_view keysym) {
    if (keysym.size() < 2 || keysym[0] != 'F')
        return std::nullopt;
    int number = 0;
    const auto digits = keysym.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        number > LAST_FUNCTION_KEY)
        return std::nullopt;
    return VK_F1_CODE + static_cast<std::uint32_t>(number - 1);
}

} // namespace

std::optional<std::uint32_t> windowsVirtualKey(std::string_view keysym) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 29> named{{
        {"space", 0x20},        {"Return", 0x0D},    {"Escape", 0x1B},     {"Tab", 0x09},
        {"BackSpace", 0x08},    {"Delete", 0x2E},    {"Insert", 0x2D},     {"Up", 0x26},
        {"Down", 0x28},         {"Left", 0x25},      {"Right", 0x27},      {"Home", 0x24},
        {"End", 0x23},          {"Prior", 0x21},     {"Next", 0x22},       {"plus", 0xBB},
        {"equal", 0xBB},        {"minus", 0xBD},     {"comma", 0xBC},      {"period", 0xBE},
        {"slash", 0xBF},        {"semicolon", 0xBA}, {"apostrophe", 0xDE}, {"bracketleft", 0xDB},
        {"bracketright", 0xDD}, {"backslash", 0xDC}, {"grave", 0xC0},      {"Pause", 0x13},
        {"Print", 0x2C},
    }};
    for (const auto& [name, code] : named) {
        if (name == keysym)
            return code;
    }
    if (keysym.size() == 1) {
        const char key = keysym[0];
        // Letter keys' codes are their capitals; digit keys' are the digits themselves.
        if (key >= 'a' && key <= 'z')
            return static_cast<std::uint32_t>(key - 'a' + 'A');
        if (key >= '0' && key <= '9')
            return static_cast<std::uint32_t>(key);
    }
    return functionKey(keysym);
}

std::optional<WindowsHotkey> parseWindowsAccelerator(std::string_view accelerator) {
    // The same reading as the rule that tells two hotkeys apart, so both agree on the keys.
    const auto keys = hotkeyKeys(accelerator, Os::Windows);
    if (!keys)
        return std::nullopt;
    const auto virtualKey = windowsVirtualKey(keys->keysym);
    if (!virtualKey)
        return std::nullopt;
    WindowsHotkey parsed;
    parsed.virtualKey = *virtualKey;
    const std::pair<bool, std::uint32_t> bits[] = {{keys->ctrl, WindowsHotkey::CONTROL},
                                                   {keys->shift, WindowsHotkey::SHIFT},
                                                   {keys->alt, WindowsHotkey::ALT},
                                                   {keys->meta, WindowsHotkey::WIN}};
    for (const auto& [held, bit] : bits) {
        if (held)
            parsed.modifiers |= bit;
    }
    return parsed;
}

} // namespace gw
