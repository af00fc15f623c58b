#pragma once

// Which colours and how much motion the screens use: the settings `theme` and `motion` decide,
// and for `system` the desktop's own preference does.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gw::appearance {

// What the desktop says. The portal's fields are empty when there is no portal or it does not
// know the key.
struct DesktopPreference {
    // org.freedesktop.appearance color-scheme: 0 no preference, 1 dark, 2 light.
    std::optional<std::uint32_t> colorScheme;
    // A dark window colour in the application palette.
    bool paletteDark = false;
    // org.gnome.desktop.interface enable-animations.
    std::optional<bool> enableAnimations;

    bool operator==(const DesktopPreference&) const = default;
};

bool desktopPrefersDark(const DesktopPreference& desktop);
bool desktopReducesMotion(const DesktopPreference& desktop);

// `theme` is light, dark or system; anything else counts as system.
bool darkColours(std::string_view theme, const DesktopPreference& desktop);
// `motion` is full, reduced or system; anything else counts as system.
bool reducedMotion(std::string_view motion, const DesktopPreference& desktop);

} // namespace gw::appearance
