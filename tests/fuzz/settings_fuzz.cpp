// Settings values as stored, one JSON text per key: whatever they hold, merging gives settings
// that read back the same after being written.

#include "core/feature_flags.h"
#include "core/settings.h"
#include "fuzz_support.h"

using gw::fuzz::check;
using Json = nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Json parsed = gw::parseSettingsValueText(gw::fuzz::textOf(data, size));
    gw::SettingsValues stored;
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            stored.emplace(key, value);
        }
    } else {
        // Text that isn't a JSON object is stored whole under five keys at once, so a bare number,
        // string or array still gets as far as merging.
        for (const char* key :
             {"featureFlags", "blockMinutesLow", "soundVolume", "workEnd", "lunchEnabled"}) {
            stored.emplace(key, parsed);
        }
    }
    const gw::Settings merged = gw::mergeSettings(stored);

    gw::SettingsValues reread;
    for (const auto& [key, value] : gw::settingsValues(merged)) {
        // Each value goes out to text and back through the parser, so the check below covers the
        // written form as well as the merge.
        reread.emplace(key, gw::parseSettingsValueText(gw::settingsValueText(value)));
    }
    check(gw::mergeSettings(reread) == merged);
    // A patch made of the differences from the defaults, applied to the defaults, must rebuild the
    // merged settings.
    check(gw::applySettingsPatch(gw::DEFAULT_SETTINGS,
                                 gw::settingsDiff(gw::DEFAULT_SETTINGS, merged)) == merged);
    gw::resolveFlags(merged.featureFlags);
    return 0;
}
