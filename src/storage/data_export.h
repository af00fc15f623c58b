#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "storage/repositories.h"

namespace gw {

// Every live record and the saved settings, read from one snapshot. `at` defaults to now.
nlohmann::ordered_json exportAll(Repositories& repos,
                                 std::optional<std::int64_t> at = std::nullopt);
// The document as written to its file: indented by two spaces.
std::string exportJsonText(const nlohmann::ordered_json& document);

// One line per live day plan, oldest first, after the header line.
std::string exportHistoryCsv(Repositories& repos);

std::string exportFileName(std::string_view today);
std::string historyFileName(std::string_view today);

// ISO 8601 in UTC with milliseconds: 2024-03-01T08:05:09.042Z.
std::string isoUtc(std::int64_t instant);

} // namespace gw
