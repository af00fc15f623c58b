#pragma once

// A browser tab hears the app's keys only while it has the keyboard, so the texts that promise
// shortcuts "from any app" have a wording of their own there: the same key with "page." before
// its last name ("parking.captureHint" is worded "parking.page.captureHint" in a tab).

#include <string>
#include <string_view>

namespace gw {

// Whether the app's global shortcuts reach it while another program has the keyboard.
bool hearsKeysFromOtherApps(std::string_view platformKind);

// The catalogue key for `key` on this kind of platform; `key` must have a page wording.
std::string platformTextKey(std::string_view key, std::string_view platformKind);

} // namespace gw
