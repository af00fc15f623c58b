#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace gw {

using CsvValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

// The value's text, between double quotes (inner quotes doubled) when it holds a quote, a comma
// or a line feed. A carriage return alone does not cause quoting.
std::string csvCell(const CsvValue& value);

} // namespace gw
