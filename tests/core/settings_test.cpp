#include "core/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gw {
namespace {

using Json = nlohmann::json;

TEST(MergeSettings, EmptyTableGivesTheDefaults) {
    const Settings merged = mergeSettings({});
    EXPECT_EQ(merged, DEFAULT_SETTINGS);
    EXPECT_TRUE(merged.featureFlags.empty());
    EXPECT_EQ(merged.blockMinutesMedium, 40);
    EXPECT_EQ(merged.hotkeyCapture, "CommandOrControl+Shift+Space");
    EXPECT_DOUBLE_EQ(merged.focusSoundVolume, 0.4);
}

TEST(MergeSettings, TakesOnlyValuesOfTheDefaultsType) {
    struct Case {
        const char* name;
        SettingsValues stored;
        std::function<void(Settings&)> expectedChange;
    };
    const auto unchanged = [](Settings&) {};
    const std::vector<Case> cases{
        {"number taken", {{"blockMinutesLow", 30}}, [](Settings& s) { s.blockMinutesLow = 30; }},
        {"whole float taken",
         {{"blockMinutesLow", 30.0}},
         [](Settings& s) { s.blockMinutesLow = 30; }},
        {"text of a number ignored", {{"blockMinutesLow", "30"}}, unchanged},
        {"null ignored", {{"blockMinutesLow", nullptr}}, unchanged},
        {"boolean for a number ignored", {{"extendMinutes", true}}, unchanged},
        {"fraction for whole minutes ignored", {{"blockMinutesLow", 30.5}}, unchanged},
        {"beyond whole-minute range ignored", {{"blockCapMinutes", 1e12}}, unchanged},
        {"volume fraction taken",
         {{"soundVolume", 0.25}},
         [](Settings& s) { s.soundVolume = 0.25; }},
        {"volume as integer taken", {{"soundVolume", 1}}, [](Settings& s) { s.soundVolume = 1.0; }},
        {"volume as text ignored", {{"soundVolume", "loud"}}, unchanged},
        {"boolean taken", {{"lunchEnabled", false}}, [](Settings& s) { s.lunchEnabled = false; }},
        {"number for a boolean ignored", {{"lunchEnabled", 0}}, unchanged},
        {"text taken", {{"workEnd", "18:00"}}, [](Settings& s) { s.workEnd = "18:00"; }},
        {"number for a text ignored", {{"workEnd", 18}}, unchanged},
        {"empty hotkey text taken",
         {{"hotkeyCapture", ""}},
         [](Settings& s) { s.hotkeyCapture.clear(); }},
        {"outside its range ignored", {{"wrapUpMinutes", -3}}, unchanged},
        {"end of its range taken",
         {{"wrapUpMinutes", 0}},
         [](Settings& s) { s.wrapUpMinutes = 0; }},
        {"no range of its own, any whole number taken",
         {{"breakMinutes", 500}},
         [](Settings& s) { s.breakMinutes = 500; }},
        {"unknown keys ignored",
         {{"favouriteColour", "teal"}, {"blockMinutesHigh", 55}},
         [](Settings& s) { s.blockMinutesHigh = 55; }},
    };
    for (const Case& c : cases) {
        Settings expected = DEFAULT_SETTINGS;
        c.expectedChange(expected);
        EXPECT_EQ(mergeSettings(c.stored), expected) << c.name;
    }
}

// Anything but an object gives an empty map, and then every flag has its default. Inside an object
// the entries are kept as they are, even an unknown name with the value 7; whether an entry counts
// is left to isFlagOn.
TEST(MergeSettings, FlagMapMustBeAnObject) {
    for (const Json& stored :
         {Json::array({"awayDetection"}), Json(nullptr), Json(3), Json("on")}) {
        EXPECT_TRUE(mergeSettings({{"featureFlags", stored}}).featureFlags.empty()) << stored;
    }

    // nlohmann::json reads a braced list of pairs that each begin with a string as an object,
    // which is why the array case above has to call Json::array.
    const Json object = {{"awayDetection", false}, {"somethingNew", 7}};
    const Settings merged = mergeSettings({{"featureFlags", object}});
    ASSERT_EQ(merged.featureFlags.size(), 2u);
    EXPECT_EQ(merged.featureFlags.at("somethingNew"), 7);
    EXPECT_FALSE(isFlagOn("awayDetection", merged.featureFlags));
    EXPECT_TRUE(isFlagOn("parkingReviewAtTransitions", merged.featureFlags));
}

// Only a boolean overrides: "yes" for interestMeter is passed over and its default, off, applies.
// A name without a default can still be switched on by a stored true, as betaThing shows, and is
// off otherwise.
TEST(IsFlagOn, UsesBooleanOverridesElseTheDefault) {
    const FeatureFlags flags{
        {"awayDetection", false},
        {"interestMeter", "yes"},
        {"weeklyReview", true},
        {"betaThing", true},
    };
    struct Case {
        const char* name;
        bool expected;
    };
    const std::vector<Case> cases{
        {"awayDetection", false}, {"parkingReviewAtTransitions", true},
        {"interestMeter", false}, {"weeklyReview", true},
        {"betaThing", true},      {"neverHeardOf", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isFlagOn(c.name, flags), c.expected) << c.name;
    }
    EXPECT_TRUE(isFlagOn("awayDetection"));
    EXPECT_FALSE(isFlagOn("weeklyReview"));
}

// The result has exactly the flags that have defaults, so betaThing is left out here although
// isFlagOn would report it as on.
TEST(ResolveFlags, ListsEveryKnownFlag) {
    const ResolvedFlags resolved = resolveFlags({{"interestMeter", true}, {"betaThing", true}});
    const ResolvedFlags expected{
        {"awayDetection", true},
        {"parkingReviewAtTransitions", true},
        {"interestMeter", true},
        {"weeklyReview", false},
    };
    EXPECT_EQ(resolved, expected);
    EXPECT_EQ(resolveFlags({}), DEFAULT_FEATURE_FLAGS);
}

// An unknown energy such as "sleepy" gets the medium length. The lengths come from the settings
// passed in, so raising blockMinutesHigh to 70 changes the answer at once.
TEST(BlockMinutesFor, MapsEnergyToBlockLength) {
    Settings settings = DEFAULT_SETTINGS;
    EXPECT_EQ(blockMinutesFor("low", settings), 25);
    EXPECT_EQ(blockMinutesFor("medium", settings), 40);
    EXPECT_EQ(blockMinutesFor("high", settings), 50);
    EXPECT_EQ(blockMinutesFor("sleepy", settings), 40);
    settings.blockMinutesHigh = 70;
    EXPECT_EQ(blockMinutesFor("high", settings), 70);
}

// Writes each setting to text, reads it back and merges the rows over the defaults. The flag
// "somethingNew" holds a text instead of a boolean, to show that such entries survive as well.
TEST(SettingsValueText, RoundTripsThroughStoredRows) {
    Settings changed = DEFAULT_SETTINGS;
    changed.soundVolume = 0.35;
    changed.workEnd = "18:15";
    changed.onboardingDone = true;
    changed.blockCapMinutes = 120;
    changed.featureFlags = {{"awayDetection", false}, {"somethingNew", "kept"}};

    for (const Settings& settings : {DEFAULT_SETTINGS, changed}) {
        SettingsValues reread;
        for (const auto& [key, value] : settingsValues(settings)) {
            reread[key] = parseSettingsValueText(settingsValueText(value));
        }
        // The count has to follow when a setting is added or removed. It is needed because a key
        // missing from settingsValues would go unnoticed while its value equals the default: the
        // merge would fill it in.
        EXPECT_EQ(reread.size(), 37u);
        EXPECT_EQ(mergeSettings(reread), settings);
    }

    EXPECT_EQ(settingsValueText(Json(25)), "25");
    // Stored values are JSON, so a text keeps its quotes; without them 09:00 could not be read
    // back.
    EXPECT_EQ(settingsValueText(Json("09:00")), "\"09:00\"");
    EXPECT_EQ(settingsValueText(settingsValue(DEFAULT_SETTINGS, "featureFlags").value()), "{}");
}

// Broken text becomes a JSON null, which mergeSettings skips for a number and reads as an empty
// map for the flags, so one damaged row costs only its own setting.
TEST(SettingsValueText, InvalidJsonReadsAsAbsent) {
    for (const char* text : {"{oops", "", "30 minutes", "'09:00'", "[1,"}) {
        EXPECT_TRUE(parseSettingsValueText(text).is_null()) << text;
        const Settings merged = mergeSettings({{"blockMinutesLow", parseSettingsValueText(text)},
                                               {"featureFlags", parseSettingsValueText(text)}});
        EXPECT_EQ(merged, DEFAULT_SETTINGS) << text;
    }
}

// An unknown key gives no value at all, which is different from a JSON null.
TEST(SettingsValue, KnowsOnlySettingKeys) {
    EXPECT_EQ(settingsValue(DEFAULT_SETTINGS, "starterMinutes"), Json(5));
    EXPECT_EQ(settingsValue(DEFAULT_SETTINGS, "motion"), Json("system"));
    EXPECT_FALSE(settingsValue(DEFAULT_SETTINGS, "favouriteColour").has_value());
}

// Equal records give an empty patch, and otherwise only the changed keys appear. Applying the
// patch to the first record must give the second, so settingsDiff and applySettingsPatch have to
// treat the flag map alike.
TEST(SettingsDiff, GivesThePatchBetweenTwoRecords) {
    Settings next = DEFAULT_SETTINGS;
    EXPECT_TRUE(settingsDiff(DEFAULT_SETTINGS, next).empty());

    next.soundVolume = 0.8;
    next.featureFlags["weeklyReview"] = true;
    const SettingsValues patch = settingsDiff(DEFAULT_SETTINGS, next);
    const SettingsValues expected{
        {"soundVolume", 0.8},
        {"featureFlags", {{"weeklyReview", true}}},
    };
    EXPECT_EQ(patch, expected);
    EXPECT_EQ(applySettingsPatch(DEFAULT_SETTINGS, patch), next);
}

// A value of the wrong type keeps the current one: after "wide", blockMinutesLow is still 20, not
// the default 25. A null for the flags is not skipped like that; it empties the map and drops the
// awayDetection override.
TEST(ApplySettingsPatch, MergesShallowlyOverTheCurrentRecord) {
    Settings current = DEFAULT_SETTINGS;
    current.blockMinutesLow = 20;
    current.featureFlags = {{"awayDetection", false}};

    const Settings patched = applySettingsPatch(
        current, {{"theme", "dark"}, {"blockMinutesLow", "wide"}, {"featureFlags", nullptr}});

    Settings expected = current;
    expected.theme = "dark";
    expected.featureFlags.clear();
    EXPECT_EQ(patched, expected);
}

} // namespace
} // namespace gw
