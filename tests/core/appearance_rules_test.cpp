/*
 * Checks how a user setting and the desktop's preference combine into dark colours and reduced
 * motion. An explicit setting wins, while "system" and unknown words follow the desktop. For
 * colours that means the portal's scheme number first and the palette second; for motion it is the
 * animations flag alone, and motion stays on when the flag is absent.
 */
#include "core/appearance_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace gw::appearance {
namespace {

// Leaves the animations flag empty, as the colour cases don't vary it.
DesktopPreference scheme(std::optional<std::uint32_t> colorScheme, bool paletteDark) {
    return {colorScheme, paletteDark, std::nullopt};
}

TEST(DarkColours, SettingOverridesTheDesktop) {
    struct Case {
        const char* name;
        const char* theme;
        DesktopPreference desktop;
        bool dark;
    };
    // Scheme 1 asks for dark and 2 for light; 0 states no preference. The palette here
    // deliberately says the opposite of the portal, so a result shows which of the two was
    // followed.
    const DesktopPreference portalDark = scheme(1, false);
    const DesktopPreference portalLight = scheme(2, true);
    const DesktopPreference noPortalDarkPalette = scheme(std::nullopt, true);
    const std::vector<Case> cases{
        {"light whatever the desktop says", "light", portalDark, false},
        {"light over a dark palette", "light", noPortalDarkPalette, false},
        {"dark whatever the desktop says", "dark", portalLight, true},
        {"dark over a light desktop with no portal", "dark", scheme(std::nullopt, false), true},
        {"system follows a dark portal", "system", portalDark, true},
        {"portal light wins over a dark palette", "system", portalLight, false},
        {"portal without preference falls back to a dark palette", "system", scheme(0, true), true},
        {"portal without preference and a light palette", "system", scheme(0, false), false},
        {"no portal: dark palette", "system", noPortalDarkPalette, true},
        {"no portal: light palette", "system", scheme(std::nullopt, false), false},
        {"unknown scheme number falls back to the palette", "system", scheme(7, true), true},
        {"unknown setting counts as system", "sepia", portalDark, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(darkColours(c.theme, c.desktop), c.dark) << c.name;
}

TEST(ReducedMotion, SettingOverridesBothWays) {
    struct Case {
        const char* name;
        const char* motion;
        // Empty stands for a desktop with no portal, which is different from animations being
        // switched off.
        std::optional<bool> enableAnimations;
        bool reduced;
    };
    const std::vector<Case> cases{
        {"full keeps motion when the desktop asks for less", "full", false, false},
        {"full with animations on", "full", true, false},
        {"reduced even when the desktop animates", "reduced", true, true},
        {"reduced with no portal", "reduced", std::nullopt, true},
        {"system follows animations off", "system", false, true},
        {"system follows animations on", "system", true, false},
        {"system with no portal keeps motion", "system", std::nullopt, false},
        {"unknown setting counts as system", "some", false, true},
    };
    for (const Case& c : cases) {
        // Scheme and palette stay the same in all cases, so only the setting and the animations
        // flag can change the result.
        const DesktopPreference desktop{std::nullopt, false, c.enableAnimations};
        EXPECT_EQ(reducedMotion(c.motion, desktop), c.reduced) << c.name;
    }
}

} // namespace
} // namespace gw::appearance
