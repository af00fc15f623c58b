/*
 * Writes a TimerState as a JSON object or as its text, and reads either form back. Both writers
 * share one ordered builder. Reading runs through small typed helpers that throw DecodeError at
 * the first bad field, and timerFromJson turns that into a result with a message and no timer. The
 * text reader only parses and then hands over, so both readers apply the same checks.
 */
#include "core/timer_json.h"

#include <cmath>
#include <limits>

namespace gw {

namespace {

using Json = nlohmann::json;

// Amounts are written by this program as whole numbers; anything beyond 2^53 cannot have come
// from it and would overflow the arithmetic on instants.
constexpr std::int64_t MAX_EXACT = (std::int64_t{1} << 53) - 1;

// Not derived from std::exception, so only a handler that names this type stops it; the one in
// timerFromJson does.
struct DecodeError {
    std::string message;
};

// Looks the key up with find because operator[] on a const object requires the key to exist. A
// null value counts as present. The reference points into the object and lives only as long as it
// does.
const Json& field(const Json& object, const char* key) {
    const auto entry = object.find(key);
    if (entry == object.end()) {
        throw DecodeError{std::string("missing ") + key};
    }
    return *entry;
}

std::int64_t wholeNumber(const Json& value, const char* key) {
    // Unsigned values are tested first because is_number_integer is true for them too, and reading
    // one above the signed 64-bit maximum as int64 would wrap.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(MAX_EXACT)) {
            return static_cast<std::int64_t>(n);
        }
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= -MAX_EXACT && n <= MAX_EXACT) {
            return n;
        }
    } else if (value.is_number_float()) {
        const double n = value.get<double>();
        // 1500.0 is accepted as 1500, while 1.5 is refused. The range test has to come before the
        // cast, since converting a double that does not fit is undefined.
        if (std::isfinite(n) && std::trunc(n) == n &&
            std::fabs(n) <= static_cast<double>(MAX_EXACT)) {
            return static_cast<std::int64_t>(n);
        }
    }
    throw DecodeError{std::string(key) + " is not a whole number in range"};
}

std::int64_t amount(const Json& object, const char* key) {
    return wholeNumber(field(object, key), key);
}

// Null means the instant is not set, but a missing key is still an error.
std::optional<std::int64_t> instant(const Json& object, const char* key) {
    const Json& value = field(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    return wholeNumber(value, key);
}

std::string text(const Json& value, const char* key) {
    if (!value.is_string()) {
        throw DecodeError{std::string(key) + " is not a text"};
    }
    return value.get<std::string>();
}

std::optional<std::string> optionalText(const Json& object, const char* key) {
    const Json& value = field(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    return text(value, key);
}

std::string kind(const Json& object) {
    std::string value = text(field(object, "kind"), "kind");
    // TimerState holds the kind as plain text, so no type guards it; this comparison does.
    if (value != "work" && value != "habit" && value != "break") {
        throw DecodeError{"unknown kind " + value};
    }
    return value;
}

TimerStatus status(const Json& object) {
    const std::string name = text(field(object, "status"), "status");
    const auto value = timerStatusFromName(name);
    if (!value) {
        throw DecodeError{"unknown status " + name};
    }
    return *value;
}

int extensions(const Json& object) {
    const std::int64_t value = amount(object, "extensions");
    // The wider value is checked before it is narrowed to int: 2147483648 is refused, not wrapped.
    // Negatives are refused here, although amount lets them through.
    if (value < 0 || value > std::numeric_limits<int>::max()) {
        throw DecodeError{"extensions out of range"};
    }
    return static_cast<int>(value);
}

// `short` may be absent; a null reads as absent too.
std::optional<bool> shortRun(const Json& object) {
    const auto entry = object.find("short");
    if (entry == object.end() || entry->is_null()) {
        return std::nullopt;
    }
    if (!entry->is_boolean()) {
        throw DecodeError{"short is not a boolean"};
    }
    return entry->get<bool>();
}

// An unset value is written as null and its key stays, because field refuses an object that lacks
// the key.
Json nullable(const std::optional<std::int64_t>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json nullable(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The column's text lists the fields in the order they are described, like the event payloads.
nlohmann::ordered_json orderedTimer(const TimerState& state) {
    // ordered_json keeps the keys as inserted, where plain json would sort them by name.
    nlohmann::ordered_json object = {
        {"blockId", nullable(state.blockId)},
        {"kind", state.kind},
        {"status", std::string(timerStatusName(state.status))},
        {"startedAt", nullable(state.startedAt)},
        {"plannedMs", state.plannedMs},
        {"extendedMs", state.extendedMs},
        {"extensions", state.extensions},
        {"pausedAt", nullable(state.pausedAt)},
        {"pausedTotalMs", state.pausedTotalMs},
        {"endedAt", nullable(state.endedAt)},
        {"endReason", nullable(state.endReason)},
    };
    // Leaving the key out keeps nullopt apart from false, which is written as "short": false.
    if (state.shortRun) {
        object["short"] = *state.shortRun;
    }
    return object;
}

} // namespace

Json timerToJson(const TimerState& state) {
    // The conversion to plain json sorts the keys, so only the text form keeps the builder's
    // order.
    return orderedTimer(state);
}

std::string timerToJsonText(const TimerState& state) {
    // -1 gives compact text on one line. With replace, bytes that are not valid UTF-8 in a text
    // field become U+FFFD, where the default handler would throw.
    return orderedTimer(state).dump(-1, ' ', false, Json::error_handler_t::replace);
}

TimerDecodeResult timerFromJson(const Json& value) {
    if (!value.is_object()) {
        return {std::nullopt, "timer is not an object"};
    }
    try {
        // Filled locally and returned only when each read has succeeded, so a failure never hands
        // out a half-read timer.
        TimerState state;
        state.blockId = optionalText(value, "blockId");
        state.kind = kind(value);
        state.status = status(value);
        state.startedAt = instant(value, "startedAt");
        state.plannedMs = amount(value, "plannedMs");
        state.extendedMs = amount(value, "extendedMs");
        state.extensions = extensions(value);
        state.pausedAt = instant(value, "pausedAt");
        state.pausedTotalMs = amount(value, "pausedTotalMs");
        state.endedAt = instant(value, "endedAt");
        state.endReason = optionalText(value, "endReason");
        state.shortRun = shortRun(value);
        return {std::move(state), {}};
    } catch (const DecodeError& error) {
        return {std::nullopt, "timer: " + error.message};
    }
}

TimerDecodeResult timerFromJsonText(std::string_view jsonText) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which must be
    // tested before use; timerFromJson would report it as "not an object".
    const Json value = Json::parse(jsonText, nullptr, false);
    if (value.is_discarded()) {
        return {std::nullopt, "timer: not valid JSON"};
    }
    return timerFromJson(value);
}

} // namespace gw
