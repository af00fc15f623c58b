#include "core/settings.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "core/dates.h"

namespace gw {

namespace {

using Json = nlohmann::json;

using FieldRef = std::variant<int Settings::*, double Settings::*, bool Settings::*,
                              std::string Settings::*, FeatureFlags Settings::*>;

// Ties a JSON key to the member it fills. The member type held in the variant picks the Assign
// overload and so the check a value must pass; a member of a new type needs a new alternative in
// FieldRef and an overload to match.
struct Field {
    // Also the name the value is stored under: after a rename, values saved under the old key are
    // unknown and ignored.
    std::string_view key;
    FieldRef ref;
};

// Every key of the record: merging, writing and diffing all walk this one list.
const std::array<Field, 37> FIELDS{{
    {"blockMinutesLow", &Settings::blockMinutesLow},
    {"blockMinutesMedium", &Settings::blockMinutesMedium},
    {"blockMinutesHigh", &Settings::blockMinutesHigh},
    {"extendMinutes", &Settings::extendMinutes},
    {"blockCapMinutes", &Settings::blockCapMinutes},
    {"wrapUpMinutes", &Settings::wrapUpMinutes},
    {"starterMinutes", &Settings::starterMinutes},
    {"minWorkMinutes", &Settings::minWorkMinutes},
    {"breakMinutes", &Settings::breakMinutes},
    {"sessionMinutes", &Settings::sessionMinutes},
    {"sessionGapMinutes", &Settings::sessionGapMinutes},
    {"quickTasksMinutes", &Settings::quickTasksMinutes},
    {"taskNudgeDays", &Settings::taskNudgeDays},
    {"workStart", &Settings::workStart},
    {"workEnd", &Settings::workEnd},
    {"lunchEnabled", &Settings::lunchEnabled},
    {"lunchStart", &Settings::lunchStart},
    {"lunchMinutes", &Settings::lunchMinutes},
    {"focusProjectsPerDay", &Settings::focusProjectsPerDay},
    {"showTimerNumbers", &Settings::showTimerNumbers},
    {"soundsEnabled", &Settings::soundsEnabled},
    {"soundVolume", &Settings::soundVolume},
    {"mascotEnabled", &Settings::mascotEnabled},
    {"focusSound", &Settings::focusSound},
    {"focusSoundKind", &Settings::focusSoundKind},
    {"focusSoundVolume", &Settings::focusSoundVolume},
    {"notificationsEnabled", &Settings::notificationsEnabled},
    {"motion", &Settings::motion},
    {"theme", &Settings::theme},
    {"hotkeyCapture", &Settings::hotkeyCapture},
    {"hotkeyStartPause", &Settings::hotkeyStartPause},
    {"openMiniTimerOnStart", &Settings::openMiniTimerOnStart},
    {"closeToTaskbar", &Settings::closeToTaskbar},
    {"awayThresholdMinutes", &Settings::awayThresholdMinutes},
    {"onboardingDone", &Settings::onboardingDone},
    {"featureFlags", &Settings::featureFlags},
    {"locale", &Settings::locale},
}};

constexpr std::array<std::pair<std::string_view, SettingRange>, 14> RANGES{{
    {"blockMinutesLow", {5, 180}},
    {"blockMinutesMedium", {5, 180}},
    {"blockMinutesHigh", {5, 180}},
    {"extendMinutes", {1, 60}},
    {"blockCapMinutes", {10, 240}},
    {"wrapUpMinutes", {0, 10}},
    {"starterMinutes", {1, 15}},
    {"quickTasksMinutes", {10, 60}},
    {"sessionGapMinutes", {5, 240}},
    {"lunchMinutes", {10, 120}},
    {"sessionMinutes", {10, 720}},
    {"focusProjectsPerDay", {1, 3}},
    {"soundVolume", {0, 1}},
    {"focusSoundVolume", {0.05, 1}},
}};

bool inRange(std::string_view key, double value) {
    const auto range = settingRange(key);
    return !range || (value >= range->min && value <= range->max);
}

// A whole number that fits the field; 30.0 is taken, 30.5 or 1e12 cannot be held and is not.
bool readInt(const Json& value, int& out) {
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    // Must come before the signed test, because is_number_integer is true for unsigned values too,
    // and reading a huge one as int64 could wrap to a negative number that passes the range check.
    // 4294967296 is refused here, being above 2147483647.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(high)) {
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < low || n > high) {
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    if (value.is_number_float()) {
        const double n = value.get<double>();
        // The range is tested before the cast, since converting a double that int cannot hold is
        // undefined behaviour. 30.0 equals its truncation and passes; 30.5 truncates to 30 and is
        // refused.
        if (!std::isfinite(n) || std::trunc(n) != n || n < low || n > high) {
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

// Whole numbers are taken as well, so a volume written as 1 reads as 1.0. On refusal `out` keeps
// its old value.
bool readDouble(const Json& value, double& out) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        return false;
    }
    out = value.get<double>();
    return true;
}

// Entries are taken as they are, with no check on names or value types. Anything but an object
// gives an empty map.
FeatureFlags readFlags(const Json& value) {
    FeatureFlags flags;
    if (value.is_object()) {
        for (const auto& [name, entry] : value.items()) {
            flags.emplace(name, entry);
        }
    }
    return flags;
}

// Stores the value in the field when its type fits; reports whether it did.
struct Assign {
    Settings& settings;
    std::string_view key;
    const Json& value;

    // A number outside its range would reach the screens and the timer as it is (a -120 minute
    // session, "Just -5 minutes"); it keeps the value the field already holds.
    bool operator()(int Settings::*field) const {
        int n = 0;
        if (!readInt(value, n) || !inRange(key, n)) {
            return false;
        }
        settings.*field = n;
        return true;
    }
    bool operator()(double Settings::*field) const {
        double n = 0;
        if (!readDouble(value, n) || !inRange(key, n)) {
            return false;
        }
        settings.*field = n;
        return true;
    }
    bool operator()(bool Settings::*field) const {
        if (!value.is_boolean()) {
            return false;
        }
        settings.*field = value.get<bool>();
        return true;
    }
    bool operator()(std::string Settings::*field) const {
        if (!value.is_string()) {
            return false;
        }
        // A clock time that does not read would make every re-timing fail from then on.
        const bool clock = field == &Settings::workStart || field == &Settings::workEnd ||
                           field == &Settings::lunchStart;
        if (clock && !isClockTime(value.get<std::string>())) {
            return false;
        }
        settings.*field = value.get<std::string>();
        return true;
    }
    bool operator()(FeatureFlags Settings::*field) const {
        settings.*field = readFlags(value);
        return true;
    }
};

// Reads a member back as JSON. The lambda states its return type because std::visit needs the same
// type from every alternative.
Json fieldValue(const Settings& settings, const FieldRef& ref) {
    return std::visit(
        [&settings](auto field) -> Json {
            if constexpr (std::is_same_v<decltype(field), FeatureFlags Settings::*>) {
                // Starting from an explicit object makes an empty flag map come out as {} and not
                // as null.
                Json object = Json::object();
                for (const auto& [name, entry] : settings.*field) {
                    object[name] = entry;
                }
                return object;
            } else {
                return Json(settings.*field);
            }
        },
        ref);
}

} // namespace

std::optional<SettingRange> settingRange(std::string_view key) {
    for (const auto& [name, range] : RANGES) {
        if (name == key) {
            return range;
        }
    }
    return std::nullopt;
}

Settings applySettingsPatch(Settings current, const SettingsValues& patch) {
    for (const Field& field : FIELDS) {
        const auto entry = patch.find(std::string(field.key));
        if (entry != patch.end()) {
            std::visit(Assign{current, field.key, entry->second}, field.ref);
        }
    }
    return current;
}

std::optional<std::string> unfitSettingKey(const SettingsValues& patch) {
    Settings scratch;
    for (const Field& field : FIELDS) {
        const auto entry = patch.find(std::string(field.key));
        if (entry != patch.end() &&
            !std::visit(Assign{scratch, field.key, entry->second}, field.ref)) {
            return std::string(field.key);
        }
    }
    return std::nullopt;
}

Settings mergeSettings(const SettingsValues& stored) {
    return applySettingsPatch(DEFAULT_SETTINGS, stored);
}

SettingsValues settingsValues(const Settings& settings) {
    SettingsValues values;
    for (const Field& field : FIELDS) {
        values.emplace(field.key, fieldValue(settings, field.ref));
    }
    return values;
}

std::optional<Json> settingsValue(const Settings& settings, std::string_view key) {
    for (const Field& field : FIELDS) {
        if (field.key == key) {
            return fieldValue(settings, field.ref);
        }
    }
    return std::nullopt;
}

// Compares the JSON forms, so feature flags count as one value. One changed flag puts the full new
// map in the patch, which it has to be, because applying the patch replaces the map.
SettingsValues settingsDiff(const Settings& current, const Settings& next) {
    SettingsValues patch;
    for (const Field& field : FIELDS) {
        Json after = fieldValue(next, field.ref);
        if (fieldValue(current, field.ref) != after) {
            patch.emplace(field.key, std::move(after));
        }
    }
    return patch;
}

std::string settingsValueText(const Json& value) {
    // Replacing bad UTF-8 keeps a save from failing over one odd character in a text field.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// With exceptions off, a failed parse yields a discarded value; it is turned into an ordinary null
// so that callers never handle the discarded state.
Json parseSettingsValueText(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json() : value;
}

// Matching is exact and case-sensitive, so "High" gets the medium length.
int blockMinutesFor(std::string_view energy, const Settings& settings) {
    if (energy == "low") {
        return settings.blockMinutesLow;
    }
    if (energy == "high") {
        return settings.blockMinutesHigh;
    }
    return settings.blockMinutesMedium;
}

} // namespace gw
