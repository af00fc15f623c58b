/*
 * Pins the SVG paths of a round timer face, the wedge for the time left and the tick marks, and
 * the look chosen for a timer phase. The paths are compared as text, so a change in rounding or
 * spacing fails as well as a change in geometry. The face is centred on 100,100 and the wedge has
 * radius 92.
 */
#include "core/timer_disc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw::disc {
namespace {

// Two half circles, top to bottom and back, because an SVG arc that ends where it starts draws
// nothing.
const std::string FULL = "M 100 8 A 92 92 0 1 1 100 192 A 92 92 0 1 1 100 8 Z";

TEST(WedgePath, FollowsTheRemainingFraction) {
    struct Case {
        const char* name;
        double remaining;
        std::string path;
    };
    // The wedge runs clockwise from the top by the fraction of a full turn. At 0.1 that is 36
    // degrees: x = 100 + 92 sin 36 = 154.076 and y = 100 - 92 cos 36 = 25.570. The first arc flag
    // turns to 1 just above one half, to take the long way round.
    const std::vector<Case> cases{
        {"whole block: full disc", 1, FULL},
        {"just under a whole turn still full", 0.9999, FULL},
        {"above one clamps to full", 1.5, FULL},
        {"last sliver before full is a wedge", 0.9998,
         "M 100 100 L 100 8 A 92 92 0 1 1 99.884 8.000 Z"},
        {"three quarters: long way round to 9 o'clock", 0.75,
         "M 100 100 L 100 8 A 92 92 0 1 1 8.000 100.000 Z"},
        {"just over half takes the long way", 0.5001,
         "M 100 100 L 100 8 A 92 92 0 1 1 99.942 192.000 Z"},
        {"half: exactly the right half", 0.5, "M 100 100 L 100 8 A 92 92 0 0 1 100.000 192.000 Z"},
        {"quarter: from 12 to 3 o'clock", 0.25,
         "M 100 100 L 100 8 A 92 92 0 0 1 192.000 100.000 Z"},
        {"a tenth, three decimals", 0.1, "M 100 100 L 100 8 A 92 92 0 0 1 154.076 25.570 Z"},
        {"bell: nothing", 0, ""},
        {"below zero clamps to nothing", -0.3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wedgePath(c.remaining), c.path) << c.name;
}

TEST(TicksPath, TwelveMarksFromTheRimInwards) {
    const std::string path = ticksPath();
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(path.rfind("M 100.000 7.000 L 100.000 13.000 M ", 0), 0u) << path;
    EXPECT_NE(path.find("M 193.000 100.000 L 187.000 100.000"), std::string::npos) << path;
    EXPECT_NE(path.find("M 7.000 100.000 L 13.000 100.000"), std::string::npos) << path;
    std::size_t moves = 0;
    for (char c : path)
        moves += c == 'M';
    EXPECT_EQ(moves, 12u);
}

TEST(PhaseLook, OneRingAtATimeAndAFadedPause) {
    struct Case {
        const char* phase;
        PhaseLook look;
    };
    // An empty or unknown phase name falls back to the focus look.
    const std::vector<Case> cases{
        {"focus", {false, false, 1}}, {"wrapUp", {true, false, 1}},
        {"bell", {false, true, 1}},   {"paused", {false, false, 0.45}},
        {"", {false, false, 1}},      {"running", {false, false, 1}},
    };
    for (const Case& c : cases) {
        const PhaseLook look = phaseLook(c.phase);
        EXPECT_EQ(look, c.look) << c.phase;
        EXPECT_FALSE(look.wrapUpRing && look.bellRing) << c.phase;
    }
}

} // namespace
} // namespace gw::disc
