#include "core/windows_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace gw {
namespace {

using W = WindowsHotkey;

// Every accelerator the settings may hold reaches RegisterHotKey as the key a Windows keyboard
// sends: letters by their capital, digits, function keys past F12, named and punctuation keys.
TEST(WindowsKeys, ReadsAcceleratorsAsModifierFlagsAndVirtualKeys) {
    const std::pair<const char*, std::optional<WindowsHotkey>> cases[] = {
        {"CommandOrControl+Shift+Space", W{W::CONTROL | W::SHIFT, 0x20}},
        {"CmdOrCtrl+Shift+p", W{W::CONTROL | W::SHIFT, 'P'}},
        {"Ctrl+Alt+F1", W{W::CONTROL | W::ALT, 0x70}},
        {"ctrl+f12", W{W::CONTROL, 0x7B}},
        {"Alt+F24", W{W::ALT, 0x87}},
        {"Super+Z", W{W::WIN, 'Z'}},
        {"Command+0", W{W::WIN, '0'}},
        {"Ctrl+9", W{W::CONTROL, '9'}},
        {"Ctrl+Enter", W{W::CONTROL, 0x0D}},
        {"Ctrl+Shift+Escape", W{W::CONTROL | W::SHIFT, 0x1B}},
        {"Ctrl+Backspace", W{W::CONTROL, 0x08}},
        {"Alt+PageUp", W{W::ALT, 0x21}},
        {"Alt+PageDown", W{W::ALT, 0x22}},
        {"Ctrl+Left", W{W::CONTROL, 0x25}},
        {"Ctrl+Down", W{W::CONTROL, 0x28}},
        {"Ctrl++", W{W::CONTROL, 0xBB}},
        {"Ctrl+-", W{W::CONTROL, 0xBD}},
        {"Ctrl+,", W{W::CONTROL, 0xBC}},
        {"Ctrl+.", W{W::CONTROL, 0xBE}},
        {"Ctrl+/", W{W::CONTROL, 0xBF}},
        {"Ctrl+;", W{W::CONTROL, 0xBA}},
        {"Ctrl+'", W{W::CONTROL, 0xDE}},
        {"Ctrl+[", W{W::CONTROL, 0xDB}},
        {"Ctrl+]", W{W::CONTROL, 0xDD}},
        {"Ctrl+\\", W{W::CONTROL, 0xDC}},
        {"Ctrl+`", W{W::CONTROL, 0xC0}},
        {"Ctrl+Alt+Shift+Super+Delete", W{W::CONTROL | W::ALT | W::SHIFT | W::WIN, 0x2E}},
        // No key, an unknown modifier, a key Windows has no code for, function keys out of range.
        {"", std::nullopt},
        {"Ctrl+", std::nullopt},
        {"Hyper+P", std::nullopt},
        {"Ctrl+NoSuchKey", std::nullopt},
        {"Ctrl+F0", std::nullopt},
        {"Ctrl+F25", std::nullopt},
        {"Ctrl+F1x", std::nullopt},
        {"Ctrl+é", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseWindowsAccelerator(text), expected) << text;
    }
}

} // namespace
} // namespace gw
