#include <string>

#include <gtest/gtest.h>

#include "core/hotkeys.h"

namespace gw {
namespace {

TEST(DetectOs, ReadsThePlatformTextInOrder) {
    const struct {
        const char* text;
        Os os;
    } cases[] = {
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)", Os::MacOs},
        {"Mac OS X", Os::MacOs},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64)", Os::Windows},
        {"Mozilla/5.0 (X11; Linux x86_64)", Os::Linux},
        // Android texts mention Linux; that is what the rule says too.
        {"Mozilla/5.0 (Linux; Android 14)", Os::Linux},
        {"", Os::Unknown},
        {"FreeBSD", Os::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detectOs(c.text), c.os) << c.text;
    }
    EXPECT_EQ(osName(Os::MacOs), "macos");
    EXPECT_EQ(osName(Os::Unknown), "unknown");
}

TEST(FormatHotkey, UsesSymbolsOnlyOnMac) {
    const struct {
        const char* accelerator;
        Os os;
        const char* shown;
    } cases[] = {
        {"CommandOrControl+Shift+Space", Os::MacOs, "⌘⇧Space"},
        {"CommandOrControl+Shift+Space", Os::Windows, "Ctrl+Shift+Space"},
        {"CommandOrControl+Shift+Space", Os::Linux, "Ctrl+Shift+Space"},
        {"Alt+F1", Os::MacOs, "⌥F1"},
        {"Alt+F1", Os::Windows, "Alt+F1"},
        {"CmdOrCtrl+Option+Control+K", Os::MacOs, "⌘⌥⌃K"},
        {"CmdOrCtrl+K", Os::Unknown, "Ctrl+K"},
        {"Command+K", Os::Windows, "Command+K"},
        {"F5", Os::MacOs, "F5"},
        {"+P", Os::Windows, "+P"},
        {"Shift++", Os::Linux, "Shift++"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatHotkey(c.accelerator, c.os), c.shown) << c.accelerator;
    }
}

KeyPress press(std::string key, std::string code, bool meta, bool ctrl, bool shift, bool alt) {
    return KeyPress{std::move(key), std::move(code), meta, ctrl, shift, alt};
}

TEST(MatchesHotkey, ComparesModifiersExactlyAndKeysByTextOrPosition) {
    const struct {
        const char* name;
        KeyPress press;
        const char* accelerator;
        Os os;
        bool matches;
    } cases[] = {
        {"ctrlOnWindows", press("P", "KeyP", false, true, true, false), "CommandOrControl+Shift+P",
         Os::Windows, true},
        {"extraAlt", press("P", "KeyP", false, true, true, true), "CommandOrControl+Shift+P",
         Os::Windows, false},
        {"metaOnWindows", press("P", "KeyP", true, false, true, false), "CommandOrControl+Shift+P",
         Os::Windows, false},
        {"metaOnMac", press("P", "KeyP", true, false, true, false), "CommandOrControl+Shift+P",
         Os::MacOs, true},
        {"ctrlOnMac", press("P", "KeyP", false, true, true, false), "CommandOrControl+Shift+P",
         Os::MacOs, false},
        {"spaceByCode", press(" ", "Space", false, false, true, false), "Shift+Space", Os::Linux,
         true},
        {"letterByPosition", press("ü", "KeyP", false, true, false, false), "Ctrl+P", Os::Linux,
         true},
        {"caseIgnored", press("k", "KeyK", true, false, false, false), "cmd+K", Os::Windows, true},
        {"optionIsAlt", press("F1", "F1", false, false, false, true), "Option+F1", Os::Linux, true},
        {"missingShift", press("P", "KeyP", false, true, false, false), "Ctrl+Shift+P", Os::Linux,
         false},
        {"otherKey", press("o", "KeyO", false, true, false, false), "Ctrl+P", Os::Linux, false},
        {"emptyAccelerator", press("", "", false, false, false, false), "", Os::Linux, false},
        {"noKey", press("", "ShiftLeft", false, false, true, false), "Shift+", Os::Linux, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesHotkey(c.press, c.accelerator, c.os), c.matches) << c.name;
    }
}

} // namespace
} // namespace gw
