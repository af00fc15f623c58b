#pragma once

#include "core/feature_flags.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gw {

// Durations are whole minutes, clock times "HH:MM", volumes fractions 0..1.
struct Settings {
    int blockMinutesLow = 25;
    int blockMinutesMedium = 40;
    int blockMinutesHigh = 50;
    int extendMinutes = 15;
    int blockCapMinutes = 90;
    int wrapUpMinutes = 2;
    int starterMinutes = 5;
    int minWorkMinutes = 15;
    int breakMinutes = 5;
    int sessionMinutes = 120;
    int sessionGapMinutes = 30;
    int quickTasksMinutes = 25;
    int taskNudgeDays = 7;
    std::string workStart = "09:00";
    std::string workEnd = "17:30";
    bool lunchEnabled = true;
    std::string lunchStart = "12:30";
    int lunchMinutes = 45;
    int focusProjectsPerDay = 2;
    bool showTimerNumbers = true;
    bool soundsEnabled = true;
    double soundVolume = 0.5;
    bool mascotEnabled = true;
    bool focusSound = false;
    std::string focusSoundKind = "pink";
    double focusSoundVolume = 0.4;
    bool notificationsEnabled = true;
    std::string motion = "system";
    std::string theme = "system";
    std::string hotkeyCapture = "CommandOrControl+Shift+Space";
    std::string hotkeyStartPause = "CommandOrControl+Shift+P";
    bool openMiniTimerOnStart = false;
    bool closeToTaskbar = true;
    int awayThresholdMinutes = 10;
    bool onboardingDone = false;
    FeatureFlags featureFlags;
    std::string locale = "en";

    bool operator==(const Settings&) const = default;
};

inline const Settings DEFAULT_SETTINGS{};

// The values a number setting may hold: what the Settings screen accepts, and for
// `sessionMinutes` what the length picker applies. Keys without a range take any value of their
// type.
struct SettingRange {
    double min = 0;
    double max = 0;
};
std::optional<SettingRange> settingRange(std::string_view key);

// Key -> parsed JSON value, as read from the settings table or as a patch to write.
using SettingsValues = std::map<std::string, nlohmann::json>;

// A complete record from stored values: wrong types, numbers outside their range and clock times
// that do not read keep the default, unknown keys are ignored.
Settings mergeSettings(const SettingsValues& stored);

// Shallow merge of a patch into a record. Values of the wrong type for their key are skipped
// (the record cannot hold them); a non-object featureFlags empties the flag map.
Settings applySettingsPatch(Settings current, const SettingsValues& patch);

// The first key of the patch that names a setting but holds a value the record cannot take (a
// wrong type, 30.5 for whole minutes, a number outside its range, a clock time that is not H:MM
// or HH:MM), or nullopt.
std::optional<std::string> unfitSettingKey(const SettingsValues& patch);

// Every key of the record with its JSON value.
SettingsValues settingsValues(const Settings& settings);
// The JSON value of one key, or nullopt for a key that is not a setting.
std::optional<nlohmann::json> settingsValue(const Settings& settings, std::string_view key);
// The keys whose values differ between the two records, with their values in `next`: the patch
// that turns `current` into `next`.
SettingsValues settingsDiff(const Settings& current, const Settings& next);

// The stored text of a value, and back. A text that is not valid JSON reads as null, which
// every key treats as absent.
std::string settingsValueText(const nlohmann::json& value);
nlohmann::json parseSettingsValueText(std::string_view text);

// `energy` is "low", "medium" or "high"; any other text counts as medium, the level a plan
// gets when the user did not choose one.
int blockMinutesFor(std::string_view energy, const Settings& settings);

} // namespace gw
