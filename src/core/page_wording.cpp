#include "core/page_wording.h"

namespace gw {

bool hearsKeysFromOtherApps(std::string_view platformKind) {
    return platformKind != "web";
}

std::string platformTextKey(std::string_view key, std::string_view platformKind) {
    if (hearsKeysFromOtherApps(platformKind))
        return std::string(key);
    const std::size_t last = key.rfind('.');
    const std::size_t name = last == std::string_view::npos ? 0 : last + 1;
    return std::string(key.substr(0, name)) + "page." + std::string(key.substr(name));
}

} // namespace gw
