/*
 * Writes one value as a CSV cell: textOf picks the plain text for its type, then csvCell adds
 * quotes where the text would break the line apart.
 */
#include "storage/csv_cell.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace gw {

namespace {

std::string textOf(const CsvValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) {
        return "null";
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*n);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        // Whole numbers without a trailing ".0", as spreadsheets expect.
        if (std::trunc(*d) == *d && std::abs(*d) < 1e15) {
            // Below 1e15 the cast fits and is exact: 42.0 gives 42, while 2.5 goes on to the JSON
            // form.
            return std::to_string(static_cast<std::int64_t>(*d));
        }
        return nlohmann::json(*d).dump();
    }
    return std::get<std::string>(value);
}

} // namespace

std::string csvCell(const CsvValue& value) {
    std::string text = textOf(value);
    if (text.find_first_of("\",\n") == std::string::npos) {
        return text;
    }
    // Each inner quote is written twice: a,"b becomes "a,""b".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace gw
