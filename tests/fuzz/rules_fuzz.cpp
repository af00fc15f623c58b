// Feeds arbitrary bytes to the rules that read text from the database or from the user.
// The first byte picks the rule, the rest is its input; add a rule by appending to RULES.
// Only the documented failures may escape a rule; anything else aborts the run.

#include "core/dates.h"
#include "core/session_length.h"
#include "core/settings.h"
#include "core/timer.h"
#include "core/timer_json.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <ctime>
#include <string_view>

namespace {

using Json = nlohmann::json;

// Traps instead of throwing, so that no catch block in a rule can swallow a broken promise.
void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

void dateKeyRule(std::string_view input) {
    try {
        const gw::DateParts parts = gw::parseDateKey(input);
        check(parts.m >= 0 && parts.m <= 99 && parts.d >= 0 && parts.d <= 99);
        const std::string next = gw::addDays(input, 1);
        check(gw::daysBetween(input, next) == 1);
        check(gw::daysBetween(next, input) == -1);
        check(gw::weekdayOf(next) == (gw::weekdayOf(input) + 1) % 7);
        // The start of a day turned back into a key must name that same day, also when the clock
        // changes on it.
        check(gw::dateKey(gw::startOfDay(next)) == next);
        const int days = gw::daysInMonth(input);
        check(days >= 28 && days <= 31);
        for (const auto& row : gw::monthGrid(input)) {
            check(row.size() == 7);
        }
        // The result is dropped: this step only shows that going back more than a year raises
        // nothing but InvalidDateKey.
        gw::shiftMonth(input, -13);
    } catch (const gw::InvalidDateKey&) {
    }
}

void clockTimeRule(std::string_view input) {
    try {
        const gw::ClockParts parts = gw::parseClockTime(input);
        check(parts.h >= 0 && parts.h <= 23 && parts.m >= 0 && parts.m <= 59);
        // The day has only 23 hours in Berlin, so times within the skipped hour are tried as well.
        const std::int64_t at = gw::atClockTime("2024-03-31", input);
        check(gw::dateKey(at) == "2024-03-31");
    } catch (const gw::InvalidClockTime&) {
    }
}

void timerJsonRule(std::string_view input) {
    const gw::TimerDecodeResult decoded = gw::timerFromJsonText(input);
    // Exactly one of the two is filled: a timer comes with an empty error, and a missing timer
    // with a text.
    check(decoded.timer.has_value() != !decoded.error.empty());
    if (!decoded.timer) {
        return;
    }
    const gw::TimerState& state = *decoded.timer;
    const gw::TimerDecodeResult again = gw::timerFromJsonText(gw::timerToJsonText(state));
    // Writing the state out and reading it again must lose nothing that the first decoding
    // accepted.
    check(again.timer == state);

    const gw::TimerConfig config = gw::timerConfigFrom(gw::DEFAULT_SETTINGS);
    // A state without a start counts from 0, which puts now at 45 minutes after the epoch.
    const std::int64_t now = state.startedAt.value_or(0) + 45 * gw::MINUTE_MS;
    const gw::TimerView view = gw::viewTimer(state, now, config);
    check(view.remainingMs >= 0 && view.overtimeMs >= 0 && view.progress <= 1.0);
    // From here each change works on the result of the one before, starting from whatever state
    // was decoded. Nothing is compared; the chain only has to finish without an exception or a
    // crash.
    gw::TimerState next = gw::togglePauseTimer(state, now);
    next = gw::extendTimer(next, config);
    next = gw::addPausedTime(next, gw::MINUTE_MS);
    next = gw::runTimerFor(next, now, 5);
    next = gw::endTimer(next, now + gw::MINUTE_MS, "completed");
    gw::viewTimer(next, now, config);
    gw::elapsedMinutes(next, now);
}

// Text of any kind has to yield a value here, since no exception is caught.
void settingsRule(std::string_view input) {
    const Json parsed = gw::parseSettingsValueText(input);
    gw::SettingsValues stored;
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            stored.emplace(key, value);
        }
    } else {
        // A value that is no object is tried under several keys instead, so numbers, texts, lists
        // and null also reach settings that expect another type.
        for (const char* key :
             {"featureFlags", "blockMinutesLow", "soundVolume", "workEnd", "lunchEnabled"}) {
            stored.emplace(key, parsed);
        }
    }
    const gw::Settings merged = gw::mergeSettings(stored);

    // Merged settings must be stable: written out as text, read back and merged again, they come
    // out equal, so the first merge has already dealt with unusable values.
    gw::SettingsValues reread;
    for (const auto& [key, value] : gw::settingsValues(merged)) {
        reread.emplace(key, gw::parseSettingsValueText(gw::settingsValueText(value)));
    }
    check(gw::mergeSettings(reread) == merged);
    // The difference from the defaults, applied to the defaults as a patch, must rebuild the same
    // settings.
    check(gw::applySettingsPatch(gw::DEFAULT_SETTINGS,
                                 gw::settingsDiff(gw::DEFAULT_SETTINGS, merged)) == merged);
    gw::resolveFlags(merged.featureFlags);
}

void sessionLengthRule(std::string_view input) {
    const std::optional<std::int64_t> minutes = gw::parseSessionLength(input);
    if (!minutes) {
        return;
    }
    check(*minutes >= 0);
    // Whatever was understood reads back the same when typed as plain minutes.
    check(gw::parseSessionLength(std::to_string(*minutes)) == minutes);
    // The parser may return 0 or a very large number; clamping must bring either into 10 to 720
    // minutes.
    const std::int64_t clamped = gw::clampSessionMinutes(static_cast<double>(*minutes));
    check(clamped >= 10 && clamped <= 720);
}

// The position decides which first bytes reach a rule: 7 % 5 is 2, so byte 7 runs timerJsonRule.
// Appending a sixth rule changes the divisor, and the same byte then gives 1 and runs
// clockTimeRule, so saved inputs may end up at another rule.
constexpr std::array RULES{dateKeyRule, clockTimeRule, timerJsonRule, settingsRule,
                           sessionLengthRule};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A zone with daylight saving, so the date rules meet skipped and repeated hours.
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take over the changed TZ before the first input runs.
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // An input of one byte leaves an empty text, which every rule must accept too.
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    RULES[data[0] % RULES.size()](input);
    return 0;
}
