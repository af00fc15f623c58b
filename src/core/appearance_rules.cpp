#include "core/appearance_rules.h"

namespace gw::appearance {

bool desktopPrefersDark(const DesktopPreference& desktop) {
    if (desktop.colorScheme == 1u)
        return true;
    if (desktop.colorScheme == 2u)
        return false;
    // No portal, or a desktop with no preference: its palette is the only hint left.
    return desktop.paletteDark;
}

bool desktopReducesMotion(const DesktopPreference& desktop) {
    return desktop.enableAnimations == false;
}

bool darkColours(std::string_view theme, const DesktopPreference& desktop) {
    if (theme == "dark")
        return true;
    if (theme == "light")
        return false;
    return desktopPrefersDark(desktop);
}

bool reducedMotion(std::string_view motion, const DesktopPreference& desktop) {
    if (motion == "reduced")
        return true;
    if (motion == "full")
        return false;
    return desktopReducesMotion(desktop);
}

} // namespace gw::appearance
