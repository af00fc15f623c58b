#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gw {

// Overrides as stored: entries are kept whatever their value, and only booleans count.
using FeatureFlags = std::map<std::string, nlohmann::json, std::less<>>;
using ResolvedFlags = std::map<std::string, bool, std::less<>>;

inline const ResolvedFlags DEFAULT_FEATURE_FLAGS{
    {"awayDetection", true},
    {"parkingReviewAtTransitions", true},
    {"interestMeter", false},
    {"weeklyReview", false},
};

// The override when it is a boolean, else the flag's default; an unknown flag is off.
bool isFlagOn(std::string_view name, const FeatureFlags& flags = {});
// Every known flag with its resolved value.
ResolvedFlags resolveFlags(const FeatureFlags& flags);

} // namespace gw
