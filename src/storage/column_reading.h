#pragma once

// The database may hand back a number as text or a flag as text; every record field is read
// through one of these rules so that odd stored values degrade instead of throwing.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "storage/database.h"

namespace gw {

std::int64_t readInteger(const DbValue& value);
double readReal(const DbValue& value);
std::optional<std::int64_t> readNullableInteger(const DbValue& value);
std::string readText(const DbValue& value);
std::optional<std::string> readNullableText(const DbValue& value);
// True only for the number 1 or the text "1".
bool readFlag(const DbValue& value);
// Text that parses as JSON gives the parsed value; anything else gives the fallback.
// Objects keep the key order of the stored text.
nlohmann::ordered_json readJson(const DbValue& value, const nlohmann::ordered_json& fallback);

} // namespace gw
