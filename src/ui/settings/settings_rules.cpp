#include "ui/settings/settings_rules.h"

#include "core/dates.h"
#include "core/hotkey_clash.h"
#include "core/launch_commands.h"
#include "core/page_wording.h"
#include "core/plain_text.h"
#include "core/settings.h"
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace gw {

namespace {

// The settings with a minutes field; their bounds are the ones the stored values are read with.
constexpr std::array<std::string_view, 10> kMinutesKeys{
    "blockMinutesLow",   "blockMinutesMedium", "blockMinutesHigh", "extendMinutes",
    "blockCapMinutes",   "wrapUpMinutes",      "starterMinutes",   "quickTasksMinutes",
    "sessionGapMinutes", "lunchMinutes",
};

// The texts a page says in words of its own.
constexpr std::array<std::string_view, 4> kPageWorded{"hotkeyCapture", "hotkeyStartPause",
                                                      "hotkeyHint", "dataBody"};

bool isDigit(char c) {
    // The cast matters because std::isdigit is undefined for negative values, which the bytes of
    // non-ASCII text can be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<MinutesRange> minutesRange(std::string_view key) {
    const auto range = settingRange(key);
    if (!range || std::find(kMinutesKeys.begin(), kMinutesKeys.end(), key) == kMinutesKeys.end())
        return std::nullopt;
    return MinutesRange{static_cast<int>(range->min), static_cast<int>(range->max)};
}

std::optional<int> readMinutes(std::string_view text, MinutesRange range) {
    const std::string number(trimmed(text));
    if (number.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // strtod stops at the first character it can't read, so "15x" fails the end check; "inf" and
    // "nan" are read in full and need the second one.
    if (end != number.c_str() + number.size() || !std::isfinite(value))
        return std::nullopt;
    // Half-way values go up, as the number field's own rounding does.
    const double whole = std::floor(value + 0.5);
    // Checked after rounding and before the cast: with a maximum of 10, "10.4" is accepted as 10
    // and "10.5" becomes 11 and is refused. A huge number never reaches the int conversion.
    if (whole < range.min || whole > range.max)
        return std::nullopt;
    return static_cast<int>(whole);
}

bool isSavableClockTime(std::string_view text) {
    // The length test comes first, so the indexes stay in range; "9:30" fails it and needs its
    // leading zero.
    const bool shaped = text.size() == 5 && isDigit(text[0]) && isDigit(text[1]) &&
                        text[2] == ':' && isDigit(text[3]) && isDigit(text[4]);
    // "25:99" has the shape but is no time of day; the day's rules could not read it.
    return shaped && isClockTime(text);
}

std::optional<std::string> changedText(std::string_view typed, std::string_view stored) {
    std::string text(trimmed(typed));
    if (text == stored)
        return std::nullopt;
    return text;
}

bool offersCloseToTaskbar(std::string_view platformKind, std::string_view os) {
    return platformKind == "desktop" && (os == "windows" || os == "linux");
}

std::string settingsTextKey(std::string_view name, std::string_view platformKind) {
    const bool pageWorded =
        std::find(kPageWorded.begin(), kPageWorded.end(), name) != kPageWorded.end();
    const std::string key = "settings." + std::string(name);
    return pageWorded ? platformTextKey(key, platformKind) : key;
}

std::string hotkeyBindCommand(std::string_view reason, std::string_view setting) {
    if (reason == kHotkeyUnsupported || reason == kHotkeyDeclined)
        return launchCommand(setting);
    return {};
}

std::string hotkeyGivenText(std::string_view keys) {
    return keys.empty() ? std::string() : t("settings.hotkeyGiven", {{"keys", std::string(keys)}});
}

std::string hotkeyRefusalText(std::string_view reason) {
    if (reason.empty())
        return {};
    if (reason == kHotkeyUnsupported)
        return t("settings.hotkeyUnsupported");
    if (reason == kHotkeyDeclined)
        return t("settings.hotkeyDeclined");
    if (reason == kHotkeyUnknownKey)
        return t("settings.hotkeyUnknownKey");
    if (reason == kHotkeyTaken)
        return t("settings.hotkeyTaken");
    if (reason == kHotkeyDuplicate)
        return t("settings.hotkeyDuplicate");
    // A reason this screen does not know yet still must not pass silently.
    return t("settings.hotkeyRefused");
}

} // namespace gw
