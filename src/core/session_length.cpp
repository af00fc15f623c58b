#include "core/session_length.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/dates.h"
#include "core/plain_text.h"
#include "core/unicode_chars.h"

namespace gw {
namespace {

constexpr std::int64_t kShortestSession = 10;
constexpr std::int64_t kLongestSession = 720;
// Far beyond any session, far below any overflow once hours are turned into minutes.
constexpr std::int64_t kSaturatedMinutes = 1'000'000'000'000;

// Longer spellings come first because eatUnit takes the first prefix that fits: with "h" in front,
// "2hours" would leave "ours" unread.
constexpr std::array<std::string_view, 5> kHourUnits = {"hours", "hour", "hrs", "hr", "h"};
constexpr std::array<std::string_view, 4> kMinuteUnits = {"minutes", "minute", "min", "m"};

// Halves up, saturating; NaN counts as 0.
std::int64_t roundHalfUp(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const auto limit = static_cast<double>(kSaturatedMinutes);
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    return static_cast<std::int64_t>(std::clamp(std::floor(value + 0.5), -limit, limit));
}

// Reads the text left to right; every step either consumes what it expects or leaves the
// position where it was.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    std::string_view rest() const { return text_.substr(pos_); }

    std::string_view digits() {
        const std::size_t from = pos_;
        // Without the cast, a byte above 127 can be a negative char, for which isdigit is
        // undefined.
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        return text_.substr(from, pos_ - from);
    }

    bool eat(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    template <std::size_t N> bool eatUnit(const std::array<std::string_view, N>& units) {
        for (const auto unit : units) {
            if (rest().starts_with(unit)) {
                pos_ += unit.size();
                return true;
            }
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::int64_t wholeNumber(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        // Capping in each round keeps value * 10 well inside 64 bits, however many digits come.
        value = std::min(kSaturatedMinutes, value * 10 + (c - '0'));
    }
    return value;
}

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// "1:15"
std::optional<std::int64_t> hoursColonMinutes(std::string_view text) {
    Scanner scan(text);
    const auto hours = scan.digits();
    if (hours.empty() || !scan.eat(':')) {
        return std::nullopt;
    }
    const auto minutes = scan.digits();
    // Takes "1:15" as 75 and "1:5" as 65; "1:60" and "1:005" are refused.
    if (minutes.empty() || minutes.size() > 2 || !scan.atEnd() || wholeNumber(minutes) > 59) {
        return std::nullopt;
    }
    return wholeNumber(hours) * 60 + wholeNumber(minutes);
}

// The number the digits spell, with `fraction` after the decimal point: one correctly rounded
// division while the digits fit a double's whole numbers, and far beyond any session otherwise.
double decimalValue(std::string_view whole, std::string_view fraction) {
    double digits = 0;
    double scale = 1;
    for (const char digit : whole) {
        digits = digits * 10 + (digit - '0');
    }
    for (const char digit : fraction) {
        digits = digits * 10 + (digit - '0');
        scale *= 10;
    }
    return digits / scale;
}

// "1.5h", "1,5 hours", "2h15m"
std::optional<std::int64_t> hoursWithUnit(std::string_view text) {
    Scanner scan(text);
    const auto whole = scan.digits();
    if (whole.empty()) {
        return std::nullopt;
    }
    std::string_view fraction;
    if (scan.eat('.') || scan.eat(',')) {
        fraction = scan.digits();
        if (fraction.empty()) {
            return std::nullopt;
        }
    }
    if (!scan.eatUnit(kHourUnits)) {
        return std::nullopt;
    }
    double hours = decimalValue(whole, fraction);
    if (!std::isfinite(hours)) {
        hours = std::numeric_limits<double>::max();
    }
    const std::int64_t fromHours = roundHalfUp(hours * 60);
    if (scan.atEnd()) {
        return fromHours;
    }
    const auto minutes = scan.digits();
    if (minutes.empty() || !isOneOf(scan.rest(), kMinuteUnits)) {
        return std::nullopt;
    }
    return fromHours + wholeNumber(minutes);
}

// "90min"
std::optional<std::int64_t> minutesWithUnit(std::string_view text) {
    Scanner scan(text);
    const auto minutes = scan.digits();
    if (minutes.empty() || !isOneOf(scan.rest(), kMinuteUnits)) {
        return std::nullopt;
    }
    return wholeNumber(minutes);
}

} // namespace

std::int64_t clampSessionMinutes(double minutes) {
    return std::clamp(roundHalfUp(minutes), kShortestSession, kLongestSession);
}

std::optional<std::int64_t> parseSessionLength(std::string_view text) {
    // Spaces of any kind: layouts and pastes put no-break and narrow no-break spaces
    // between a number and its unit.
    std::string kept;
    for (const Utf8Char& c : utf8Chars(text)) {
        // Ill-formed bytes are kept, so the readers refuse the text rather than skip over them.
        // Spaces between digits vanish too: "1 30" becomes 130.
        if (!c.valid || !isWhiteSpace(c.code)) {
            kept += text.substr(c.begin, c.end - c.begin);
        }
    }
    const std::string compact = lowerAscii(kept);
    if (compact.empty()) {
        return std::nullopt;
    }
    Scanner whole(compact);
    // digits() moves the scanner, so atEnd() has to come after it. A bare number counts as
    // minutes.
    const bool digitsOnly = !whole.digits().empty() && whole.atEnd();
    auto minutes = digitsOnly ? std::optional(wholeNumber(compact)) : hoursColonMinutes(compact);
    if (!minutes) {
        minutes = hoursWithUnit(compact);
    }
    if (!minutes) {
        minutes = minutesWithUnit(compact);
    }
    // Hours are multiplied by 60 after their own cap, so the total can lie above it again.
    if (minutes) {
        *minutes = std::min(*minutes, kSaturatedMinutes);
    }
    return minutes;
}

std::int64_t minutesUntil(std::int64_t instant, std::string_view clockTime) {
    const std::int64_t from = ceilToMinute(instant);
    std::int64_t target = atClockTime(dateKey(from), clockTime);
    // A clock time equal to the rounded start counts as the next day's, so the result is not 0.
    if (target <= from) {
        target += DAY_MS;
    }
    return roundHalfUp(static_cast<double>(target - from) / MINUTE_MS);
}

std::string defaultUntilTime(std::int64_t instant, std::int64_t minutesAhead) {
    const std::int64_t ahead = ceilToMinute(instant + minutesAhead * MINUTE_MS);
    // Quarter hours of the local clock, whatever the zone's offset.
    const int minute = parseClockTime(clockTimeOf(ahead)).m;
    // Rounds up to a quarter: 14:07 is (15 - 7) % 15 = 8 minutes short and becomes 14:15, while at
    // 14:30 the outer % 15 turns 15 into 0 and the time stays.
    return clockTimeOf(ahead + (15 - minute % 15) % 15 * MINUTE_MS);
}

} // namespace gw
