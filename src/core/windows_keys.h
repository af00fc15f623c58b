#pragma once

// Accelerators as Windows registers them: the modifier flags and virtual-key code that
// RegisterHotKey takes. Pure numbers, so the table is checked on every system.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

struct WindowsHotkey {
    // The MOD_* values of the Windows headers.
    static constexpr std::uint32_t ALT = 0x1;
    static constexpr std::uint32_t CONTROL = 0x2;
    static constexpr std::uint32_t SHIFT = 0x4;
    static constexpr std::uint32_t WIN = 0x8;

    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;

    bool operator==(const WindowsHotkey&) const = default;
};

// The virtual-key code of a keysym name as the accelerator reading gives it ("a", "F5", "Return",
// "comma"); nothing for a key Windows has no code for. Punctuation is the key of a US layout.
std::optional<std::uint32_t> windowsVirtualKey(std::string_view keysym);

// Nothing for an empty or unknown key or an unknown modifier. "CommandOrControl" is Ctrl here;
// "Command" and "Super" are the Windows key.
std::optional<WindowsHotkey> parseWindowsAccelerator(std::string_view accelerator);

} // namespace gw
