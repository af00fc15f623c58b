// Hotkey texts from the settings. The first byte holds the pressed modifiers; the rest is the
// accelerator, whose last part is taken as the pressed key. Off macOS the displayed text must
// name the same hotkey as the stored one.

#include "core/hotkeys.h"
#include "fuzz_support.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

using gw::fuzz::check;

namespace {

// No key press carries a modifier's name as its text, so such a "key" is no press to match.
bool namesModifier(std::string_view key) {
    static constexpr std::array<std::string_view, 9> names{"commandorcontrol",
                                                           "cmdorctrl",
                                                           "command",
                                                           "cmd",
                                                           "control",
                                                           "ctrl",
                                                           "shift",
                                                           "alt",
                                                           "option"};
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(names.begin(), names.end(), lower) != names.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view accelerator = gw::fuzz::textOf(data + 1, size - 1);
    const auto plus = accelerator.rfind('+');
    gw::KeyPress press;
    press.key = accelerator.substr(plus == std::string_view::npos ? 0 : plus + 1);
    press.meta = (data[0] & 1) != 0;
    press.ctrl = (data[0] & 2) != 0;
    press.shift = (data[0] & 4) != 0;
    press.alt = (data[0] & 8) != 0;
    gw::formatHotkey(accelerator, gw::Os::MacOs);
    gw::matchesHotkey(press, accelerator, gw::Os::MacOs);
    if (namesModifier(press.key)) {
        return 0;
    }
    for (const gw::Os os : {gw::Os::Linux, gw::Os::Windows}) {
        const std::string shown = gw::formatHotkey(accelerator, os);
        check(gw::matchesHotkey(press, shown, os) == gw::matchesHotkey(press, accelerator, os));
    }
    return 0;
}
