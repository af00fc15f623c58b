#include "ui/settings/settings_rules.h"

#include "core/texts.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(SettingsRules, MinutesSnapBackUnlessWholeAndInRange) {
    struct Case {
        const char* key;
        const char* typed;
        std::optional<int> saved;
    };
    // Typed text is trimmed, read as a number and rounded before the range is checked. So 180.4 is
    // saved as 180, 180.5 becomes 181 and is refused, and 4.5 becomes 5, the lowest value
    // blockMinutesLow takes. Zero is a real value for wrapUpMinutes, which is why a refusal is an
    // empty optional and not 0.
    const Case cases[] = {
        {"blockMinutesLow", "4", std::nullopt},
        {"blockMinutesLow", "25.4", 25},
        {"blockMinutesLow", "180", 180},
        {"blockMinutesLow", "180.4", 180},
        {"blockMinutesLow", "180.5", std::nullopt},
        {"blockMinutesLow", "4.5", 5},
        {"blockMinutesLow", "", std::nullopt},
        {"blockMinutesLow", "  ", std::nullopt},
        {"blockMinutesLow", " 30 ", 30},
        {"blockMinutesLow", "30min", std::nullopt},
        {"blockMinutesLow", "abc", std::nullopt},
        {"blockMinutesLow", "inf", std::nullopt},
        {"blockMinutesLow", "nan", std::nullopt},
        {"blockMinutesLow", "-25", std::nullopt},
        {"wrapUpMinutes", "0", 0},
        {"wrapUpMinutes", "11", std::nullopt},
        {"extendMinutes", "1", 1},
        {"blockCapMinutes", "9", std::nullopt},
        {"starterMinutes", "15", 15},
        {"quickTasksMinutes", "61", std::nullopt},
        {"sessionGapMinutes", "240", 240},
        {"lunchMinutes", "10", 10},
        {"lunchMinutes", "121", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.typed + "'");
        const auto range = minutesRange(c.key);
        // Ends the test here if a key has no range, since the next line dereferences it.
        ASSERT_TRUE(range);
        EXPECT_EQ(readMinutes(c.typed, *range), c.saved);
    }
}

TEST(SettingsRules, OnlyMinutesSettingsHaveARange) {
    // The first two keys look like minutes settings but have no range here, and they get the same
    // empty answer as a key that does not exist.
    for (const char* key : {"sessionMinutes", "minWorkMinutes", "workStart", "nope"}) {
        EXPECT_FALSE(minutesRange(key)) << key;
    }
}

TEST(SettingsRules, TimesAreSavedOnlyWhenComplete) {
    struct Case {
        const char* typed;
        bool saved;
    };
    // Both parts need two digits and the time must lie between 00:00 and 23:59. Unlike the minutes
    // and text fields nothing is trimmed, so " 08:30" is refused.
    const Case cases[] = {
        {"08:30", true},  {"00:00", true},  {"23:59", true},  {"8:30", false},
        {"08:3", false},  {"08:", false},   {"", false},      {"0830", false},
        {"24:00", false}, {"12:60", false}, {"ab:cd", false}, {" 08:30", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSavableClockTime(c.typed), c.saved) << "'" << c.typed << "'";
    }
}

TEST(SettingsRules, TextIsSavedTrimmedWhenItChanged) {
    struct Case {
        const char* typed;
        const char* stored;
        std::optional<std::string> saved;
    };
    // Trimming comes before the comparison, so stray spaces around the stored text count as no
    // change. An empty string and an empty optional differ: the first clears the stored shortcut,
    // the second leaves it alone.
    const Case cases[] = {
        {"Ctrl+Shift+K ", "Ctrl+Shift+P", "Ctrl+Shift+K"},
        {"  Ctrl+Shift+P", "Ctrl+Shift+P", std::nullopt},
        {"", "Ctrl+Shift+P", ""},
        {"   ", "Ctrl+Shift+P", ""},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        EXPECT_EQ(changedText(c.typed, c.stored), c.saved);
    }
}

TEST(SettingsRules, TaskbarRowOnlyWhereItMeansSomething) {
    struct Case {
        const char* kind;
        const char* os;
        bool offered;
    };
    // A page on Windows or Linux reads that system from its browser, yet has no taskbar button.
    const Case cases[] = {
        {"desktop", "linux", true},    {"desktop", "windows", true}, {"desktop", "macos", false},
        {"desktop", "unknown", false}, {"web", "linux", false},      {"web", "windows", false},
        {"web", "macos", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on " + c.os);
        EXPECT_EQ(offersCloseToTaskbar(c.kind, c.os), c.offered);
    }
}

TEST(SettingsRules, APageWordsItsShortcutsAndDataForTheBrowser) {
    for (const char* name : {"hotkeyCapture", "hotkeyStartPause", "hotkeyHint", "dataBody"}) {
        EXPECT_EQ(settingsTextKey(name, "web"), std::string("settings.page.") + name);
        EXPECT_EQ(settingsTextKey(name, "desktop"), std::string("settings.") + name);
        // Every key it names is in the catalogue.
        EXPECT_NE(t(settingsTextKey(name, "web")), settingsTextKey(name, "web"));
    }
    EXPECT_EQ(settingsTextKey("exportJson", "web"), "settings.exportJson");
}

TEST(SettingsRules, EveryRefusalReasonSaysWhyInTheRow) {
    struct Case {
        const char* reason;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"taken", "Another app already uses this shortcut. Try a different one."},
        {"unknown-key", "That key isn't one this keyboard knows. Check the spelling."},
        {"unsupported", "This desktop doesn't let apps use global shortcuts. Give this command a "
                        "shortcut in your desktop's keyboard settings instead:"},
        {"declined", "Your desktop didn't turn this shortcut on. Allow it in the desktop's "
                     "settings, or give this command a shortcut there:"},
        {"refused", "This computer can't use that shortcut. Try another key or leave it empty."},
        {"duplicate", "The other shortcut already uses these keys. Try a different one."},
        {"something-new",
         "This computer can't use that shortcut. Try another key or leave it empty."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hotkeyRefusalText(c.reason), c.text) << "'" << c.reason << "'";
    }
}

// Only where the desktop leaves the shortcut to its own settings does a row offer a command, and
// each row its own.
TEST(SettingsRules, RowsOfferTheirCommandWhereTheDesktopWillNotHoldTheShortcut) {
    struct Case {
        const char* reason;
        const char* setting;
        const char* command;
    };
    const Case cases[] = {
        {"unsupported", "hotkeyCapture", "gladwhirl --capture"},
        {"unsupported", "hotkeyStartPause", "gladwhirl --start-pause"},
        {"declined", "hotkeyCapture", "gladwhirl --capture"},
        {"taken", "hotkeyCapture", ""},
        {"duplicate", "hotkeyStartPause", ""},
        {"", "hotkeyCapture", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hotkeyBindCommand(c.reason, c.setting), c.command)
            << "'" << c.reason << "' " << c.setting;
    }
}

} // namespace
} // namespace gw
