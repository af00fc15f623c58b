/*
 * Resolves feature flags from stored overrides and built-in defaults; resolveFlags walks the
 * defaults, so an override with an unknown name is left out.
 */
#include "core/feature_flags.h"

namespace gw {

bool isFlagOn(std::string_view name, const FeatureFlags& flags) {
    if (const auto entry = flags.find(name); entry != flags.end() && entry->second.is_boolean()) {
        return entry->second.get<bool>();
    }
    // A stored value that is not a boolean lands here too, as if absent.
    const auto fallback = DEFAULT_FEATURE_FLAGS.find(name);
    return fallback != DEFAULT_FEATURE_FLAGS.end() && fallback->second;
}

ResolvedFlags resolveFlags(const FeatureFlags& flags) {
    ResolvedFlags resolved;
    for (const auto& [name, fallback] : DEFAULT_FEATURE_FLAGS) {
        resolved[name] = isFlagOn(name, flags);
    }
    return resolved;
}

} // namespace gw
