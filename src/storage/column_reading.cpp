/*
 * Converts a stored DbValue into the type a record field wants, whatever type the column really
 * holds. The readers test the variant's alternatives in turn and end in a neutral value: zero,
 * empty text, false or the caller's fallback. readInteger passes everything but true integers
 * through readReal, and the nullable readers only split off NULL before handing over.
 */
#include "storage/column_reading.h"

#include <cmath>
#include <cstdlib>

namespace gw {

namespace {

double textToNumber(const std::string& text) {
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use: "12 min" gives 12, while "abc" leaves end
    // at the start and gives 0.
    return end == text.c_str() ? 0.0 : parsed;
}

std::int64_t realToInteger(double value) {
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. NaN and infinity have no
    // integer form and become 0.
    return std::isfinite(value) ? static_cast<std::int64_t>(std::llround(value)) : 0;
}

} // namespace

double readReal(const DbValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*n);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return textToNumber(*text);
    }
    return 0.0;
}

std::int64_t readInteger(const DbValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n;
    }
    return realToInteger(readReal(value));
}

std::optional<std::int64_t> readNullableInteger(const DbValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) {
        return std::nullopt;
    }
    return readInteger(value);
}

std::string readText(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*n);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        // The JSON writer gives short text that reads back to the same number, such as 0.1.
        return nlohmann::json(*d).dump();
    }
    return {};
}

std::optional<std::string> readNullableText(const DbValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) {
        return std::nullopt;
    }
    return readText(value);
}

bool readFlag(const DbValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n == 1;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d == 1.0;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text == "1";
    }
    return false;
}

nlohmann::ordered_json readJson(const DbValue& value, const nlohmann::ordered_json& fallback) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        return fallback;
    }
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a failed parse comes back as a discarded value.
    return parsed.is_discarded() ? fallback : parsed;
}

} // namespace gw
