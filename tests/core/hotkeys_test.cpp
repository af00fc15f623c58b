#include <string>

#include <gtest/gtest.h>

#include "core/hotkey_clash.h"
#include "core/hotkeys.h"

namespace gw {
namespace {

// A full browser string and the bare "Mac OS X" give the same Os, so the text is searched rather
// than compared whole. Empty and unrecognised texts give Unknown, which callers have to expect as
// a result.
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

// On macOS the modifier symbols keep the order in which they were written and lose the plus signs:
// CmdOrCtrl+Option+Control+K becomes ⌘⌥⌃K. On the other platforms an either-or name becomes Ctrl,
// while Command+K on Windows is shown as it stands. Texts with an empty part, such as +P and
// Shift++, must come back unchanged.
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

// The browser learns the system from the user agent: the key caps and the matching follow it,
// and forgetting it gives the build's own answer back.
TEST(HostOs, FollowsTheSystemAHostNamesAtRunTime) {
    const Os built = hostOs();
    setHostOs(Os::MacOs);
    EXPECT_EQ(formatHotkey("CommandOrControl+Shift+Space"), "⌘⇧Space");
    EXPECT_TRUE(matchesHotkey({"p", "KeyP", true, false, true, false}, "CommandOrControl+Shift+P"));
    setHostOs(Os::Windows);
    EXPECT_EQ(formatHotkey("CommandOrControl+Shift+Space"), "Ctrl+Shift+Space");
    setHostOs(std::nullopt);
    EXPECT_EQ(hostOs(), built);
}

// The four flags are all bool, so the compiler cannot catch a swap: the order is meta, ctrl,
// shift, alt.
KeyPress press(std::string key, std::string code, bool meta, bool ctrl, bool shift, bool alt) {
    return KeyPress{std::move(key), std::move(code), meta, ctrl, shift, alt};
}

// A modifier that is held but not asked for fails the match just as a missing one does, as
// extraAlt and missingShift show. The key may match by its text or by its position: "ü" typed on
// KeyP satisfies Ctrl+P, so letter hotkeys work on other layouts. An accelerator without a key
// matches nothing, even when the key text of the press is empty as well.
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
        // Super is the meta key, as the desktop grabs it; a bare K is another key press.
        {"superIsMeta", press("k", "KeyK", true, false, false, false), "Super+K", Os::Linux, true},
        {"superNeedsMeta", press("k", "KeyK", false, false, false, false), "Super+K", Os::Linux,
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesHotkey(c.press, c.accelerator, c.os), c.matches) << c.name;
    }
}

// Modifier order, letter case and aliases such as Return and Enter make no difference. Equal text
// is not enough, though: Hyper+K is not even the same as itself, because it names no hotkey that
// could be registered.
TEST(SameHotkey, ComparesTheKeysNotTheSpelling) {
    const struct {
        const char* a;
        const char* b;
        Os os;
        bool same;
    } cases[] = {
        {"ctrl+alt+g", "Ctrl+Alt+G", Os::Linux, true},
        {"Alt+Control+G", "Ctrl+Alt+G", Os::Linux, true},
        {"CommandOrControl+Shift+P", "Ctrl+Shift+P", Os::Windows, true},
        {"CommandOrControl+Shift+P", "Ctrl+Shift+P", Os::MacOs, false},
        {"CmdOrCtrl+Shift+P", "Command+Shift+P", Os::MacOs, true},
        {"Option+F1", "alt+f1", Os::Linux, true},
        {"Ctrl+Return", "Ctrl+Enter", Os::Linux, true},
        {"Ctrl+Esc", "Ctrl+Escape", Os::Linux, true},
        {"Ctrl++", "ctrl+plus", Os::Linux, true},
        {"Ctrl+-", "Ctrl+Minus", Os::Linux, true},
        {"Super+K", "Command+K", Os::Linux, true},
        // Keysym names are read as written: only one of these is a key the desktop knows.
        {"Ctrl+KP_Add", "Ctrl+kp_add", Os::Linux, false},
        {"Ctrl+Shift+P", "Ctrl+P", Os::Linux, false},
        {"Ctrl+Shift+P", "Ctrl+Shift+O", Os::Linux, false},
        // Nothing to register, so nothing to share.
        {"", "", Os::Linux, false},
        {"Shift+", "Shift+", Os::Linux, false},
        {"Hyper+K", "Hyper+K", Os::Linux, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameHotkey(c.a, c.b, c.os), c.same) << c.a << " / " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(sameHotkey(c.b, c.a, c.os), c.same) << c.b << " / " << c.a;
    }
}

// HotkeyPair holds the capture hotkey first and the start/pause hotkey second. In captureTypedOver
// only the first one changed, to ctrl+shift+p, which on Linux equals the untouched second one, so
// Capture yields. When both changed, StartPause yields; an empty pair as the earlier state counts
// as both changed, which covers the start.
TEST(ClashingHotkey, TheOneThatChangedToMatchGivesWay) {
    const HotkeyPair defaults{"CommandOrControl+Shift+Space", "CommandOrControl+Shift+P"};
    const struct {
        const char* name;
        HotkeyPair before;
        HotkeyPair now;
        std::optional<HotkeyAction> yields;
    } cases[] = {
        {"noClash", defaults, {"Ctrl+Alt+K", "CommandOrControl+Shift+P"}, std::nullopt},
        {"captureTypedOver",
         defaults,
         {"ctrl+shift+p", "CommandOrControl+Shift+P"},
         HotkeyAction::Capture},
        {"startPauseTypedOver",
         defaults,
         {"CommandOrControl+Shift+Space", "CommandOrControl+Shift+Space"},
         HotkeyAction::StartPause},
        {"atStart", {}, {"Ctrl+Alt+G", "Ctrl+Alt+G"}, HotkeyAction::StartPause},
        {"bothChanged", defaults, {"Ctrl+Alt+G", "Alt+Ctrl+G"}, HotkeyAction::StartPause},
        {"emptyBoth", defaults, {"", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clashingHotkey(c.before, c.now, Os::Linux), c.yields) << c.name;
    }
}

} // namespace
} // namespace gw
