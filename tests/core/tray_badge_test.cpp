/*
 * Checks the tray badge from the finished pixels back to its rules. drawBadge returns RGBA bytes,
 * and artOf folds them into text rows that compare directly with the pictures below, so a failing
 * case shows the shape that was drawn. The pictures cover shape only, since every colour other
 * than the tile's becomes the same letter. The exact colours, the choice of ink, the text for a
 * number of minutes and the alpha values have tests of their own.
 */
#include "core/tray_badge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

// One text row per pixel row: '.' transparent, '#' the tile colour, 'o' anything else (the ink).
using Art = std::vector<std::string>;

// Reads four bytes per pixel, row by row from the top left. Alpha is tested first, so a fully
// transparent pixel is '.' whatever its colour bytes hold, and any other alpha counts as drawn.
// The pixel buffer must hold the whole badge, because the indexing is not bounds-checked.
Art artOf(const std::vector<std::uint8_t>& pixels, Rgb tile) {
    Art art;
    for (int y = 0; y < BADGE_SIZE; ++y) {
        std::string row;
        for (int x = 0; x < BADGE_SIZE; ++x) {
            // With 32 pixels to a row, x 3 and y 2 give (2 * 32 + 3) * 4 = 268, the red byte;
            // green, blue and alpha follow it.
            const auto* p = &pixels[static_cast<std::size_t>((y * BADGE_SIZE + x) * 4)];
            if (p[3] == 0) {
                row += '.';
            } else {
                row += Rgb{p[0], p[1], p[2]} == tile ? '#' : 'o';
            }
        }
        art.push_back(row);
    }
    return art;
}

// Each character is a grid of 3 by 5 dots and each dot is 4 by 4 pixels, so a character takes 12
// by 20. Across, that makes 3 + 12 + 2 + 12 + 3 = 32 pixels; down, 6 + 20 + 6 = 32.
const Art TWENTY_FIVE = {
    "...##########################...", "..############################..",
    ".##############################.", "################################",
    "################################", "################################",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###########oooo##oooo###########", "###########oooo##oooo###########",
    "###########oooo##oooo###########", "###########oooo##oooo###########",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooo##################oooo###", "###oooo##################oooo###",
    "###oooo##################oooo###", "###oooo##################oooo###",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "################################", "################################",
    "################################", ".##############################.",
    "..############################..", "...##########################...",
};

// Same grid as above: the "h" is a full left column, a middle row of three dots, and a right
// column only below it.
const Art TWO_HOURS = {
    "...##########################...", "..############################..",
    ".##############################.", "################################",
    "################################", "################################",
    "###oooooooooooo##oooo###########", "###oooooooooooo##oooo###########",
    "###oooooooooooo##oooo###########", "###oooooooooooo##oooo###########",
    "###########oooo##oooo###########", "###########oooo##oooo###########",
    "###########oooo##oooo###########", "###########oooo##oooo###########",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooooooooooo##oooooooooooo###", "###oooooooooooo##oooooooooooo###",
    "###oooo##########oooo####oooo###", "###oooo##########oooo####oooo###",
    "###oooo##########oooo####oooo###", "###oooo##########oooo####oooo###",
    "###oooooooooooo##oooo####oooo###", "###oooooooooooo##oooo####oooo###",
    "###oooooooooooo##oooo####oooo###", "###oooooooooooo##oooo####oooo###",
    "################################", "################################",
    "################################", ".##############################.",
    "..############################..", "...##########################...",
};

// Two bars 5 pixels wide and 18 tall, at x 9-13 and x 18-22, y 7-24. The margins are 9 pixels on
// both sides and 7 above and below, so the mark sits exactly in the middle.
const Art PAUSED = {
    "...##########################...", "..############################..",
    ".##############################.", "################################",
    "################################", "################################",
    "################################", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "#########ooooo####ooooo#########",
    "#########ooooo####ooooo#########", "################################",
    "################################", "################################",
    "################################", ".##############################.",
    "..############################..", "...##########################...",
};

// The long arm falls from x 23-26 at y 9, the short one starts at x 7-10 at y 15, they join at y
// 18 and end in the tip at x 12-15, y 23.
const Art DONE = {
    "...##########################...", "..############################..",
    ".##############################.", "################################",
    "################################", "################################",
    "################################", "################################",
    "################################", "#######################oooo#####",
    "######################ooooo#####", "#####################oooooo#####",
    "####################ooooooo#####", "###################ooooooo######",
    "##################ooooooo#######", "#######oooo######ooooooo########",
    "#######ooooo####ooooooo#########", "#######oooooo##ooooooo##########",
    "#######oooooooooooooo###########", "########oooooooooooo############",
    "#########oooooooooo#############", "##########oooooooo##############",
    "###########oooooo###############", "############oooo################",
    "################################", "################################",
    "################################", "################################",
    "################################", ".##############################.",
    "..############################..", "...##########################...",
};

// The expected picture is held by pointer, so the table refers to the constants above without
// copying them.
struct ArtCase {
    const char* name;
    TrayBadge badge;
    const Art* expected;
};

TEST(TrayBadge, DrawsEachMarkPixelForPixel) {
    const ArtCase cases[] = {
        {"25 minutes: two characters with 4-pixel dots", {BadgeKind::Minutes, 25}, &TWENTY_FIVE},
        {"101 minutes: 2h", {BadgeKind::Minutes, 101}, &TWO_HOURS},
        {"paused: two bars", {BadgeKind::Paused, 0}, &PAUSED},
        {"done: a tick", {BadgeKind::Done, 0}, &DONE},
    };
    for (const auto& c : cases) {
        const auto pixels = drawBadge(c.badge, std::nullopt);
        // An assertion that stops the test, because artOf would read past the end of a shorter
        // buffer.
        ASSERT_EQ(pixels.size(), std::size_t{BADGE_SIZE * BADGE_SIZE * 4});
        EXPECT_EQ(artOf(pixels, BADGE_DEFAULT_COLOUR), *c.expected) << c.name;
    }
}

// A single character has room for larger dots: 3 * 5 = 15 pixels wide and 5 * 5 = 25 tall.
// Centring leaves (32 - 15) / 2 = 8.5 pixels at the side, rounded down to 8 on the left with 9 on
// the right, and 3 above. The rows picked here sit on both sides of each change: 3 and 7 bound the
// top bar, 27 is the last row of the character and 28 the first below it.
TEST(TrayBadge, OneCharacterUsesFivePixelDotsCentred) {
    const auto art = artOf(drawBadge({BadgeKind::Minutes, 7}, std::nullopt), BADGE_DEFAULT_COLOUR);
    // "7": top row 15 pixels wide from x 8, y 3-7; then the right column x 18-22 down to y 27.
    EXPECT_EQ(art[3], "########ooooooooooooooo#########");
    EXPECT_EQ(art[7], "########ooooooooooooooo#########");
    EXPECT_EQ(art[8], "##################ooooo#########");
    EXPECT_EQ(art[27], "##################ooooo#########");
    EXPECT_EQ(art[28], "################################");
}

// Compares whole pixel buffers, so zero has to look exactly like one minute, colours included.
TEST(TrayBadge, ZeroMinutesDrawsOne) {
    EXPECT_EQ(drawBadge({BadgeKind::Minutes, 0}, std::nullopt),
              drawBadge({BadgeKind::Minutes, 1}, std::nullopt));
}

// Anything below one minute reads "1", and up to 99 the minutes stand as they are. From 100 on the
// text is in hours, rounded to the nearest with halves going up: 149 / 60 is 2.48 and gives "2h",
// 150 / 60 is 2.5 and gives "3h".
TEST(TrayBadge, TextForMinutes) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-3, "1"},   {0, "1"},    {1, "1"},    {25, "25"},  {99, "99"},
        {100, "2h"}, {101, "2h"}, {149, "2h"}, {150, "3h"},
    };
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(badgeText(minutes), text) << minutes;
    }
}

// A colour counts only as '#' followed by exactly six hex digits, in either case. The rows with a
// wrong length, a wrong digit, a missing or doubled '#', a colour word or no value at all must
// fall back to the default tile. The ink follows from the resolved tile: dark on the bright
// yellow, white on the others.
TEST(TrayBadge, ColourAndInk) {
    struct Case {
        std::optional<std::string> colour;
        Rgb tile;
        Rgb ink;
    };
    // The drawing tests compare against BADGE_DEFAULT_COLOUR and would follow a change to it;
    // these literal bytes pin its value.
    const Rgb coral{0xFF, 0x6B, 0x61};
    const Rgb dark{0x24, 0x1F, 0x20};
    const Rgb white{0xFF, 0xFF, 0xFF};
    const Case cases[] = {
        {"#FFEE00", {0xFF, 0xEE, 0x00}, dark},
        {"#2A9D8F", {0x2A, 0x9D, 0x8F}, white},
        {"#2a9d8f", {0x2A, 0x9D, 0x8F}, white},
        {"#12345", coral, white},
        {"#1234567", coral, white},
        {"#GG0000", coral, white},
        {"2A9D8F", coral, white},
        {"##2A9D8F", coral, white},
        {"teal", coral, white},
        {"", coral, white},
        {std::nullopt, coral, white},
    };
    for (const auto& c : cases) {
        const std::string name = c.colour.value_or("(none)");
        EXPECT_EQ(badgeColour(c.colour), c.tile) << name;
        EXPECT_EQ(badgeInk(badgeColour(c.colour)), c.ink) << name;
        // The drawn pixels carry the same colours: the tile's centre-left edge and the ink of
        // a pause bar.
        const auto pixels = drawBadge({BadgeKind::Paused, 0}, c.colour);
        const auto at = [&pixels](int x, int y) {
            const auto* p = &pixels[static_cast<std::size_t>((y * BADGE_SIZE + x) * 4)];
            return Rgb{p[0], p[1], p[2]};
        };
        // Row 16 is clear of the rounded corners, so x 0 is already tile there, and x 10 lies
        // inside the left pause bar, which spans x 9-13.
        EXPECT_EQ(at(0, 16), c.tile) << name;
        EXPECT_EQ(at(10, 16), c.ink) << name;
    }
}

// A pixel is either fully opaque or four zero bytes, so half-transparent edges and colour left
// behind under zero alpha both fail.
TEST(TrayBadge, EveryDrawnPixelIsOpaque) {
    const auto pixels = drawBadge({BadgeKind::Done, 0}, "#2A9D8F");
    // Steps from alpha byte to alpha byte. The index printed on failure is the pixel's: i = 131
    // gives 32, the first pixel of the second row.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        const bool transparent = pixels[i - 3] == 0 && pixels[i - 2] == 0 && pixels[i - 1] == 0;
        EXPECT_TRUE(pixels[i] == 0xFF || (pixels[i] == 0 && transparent)) << i / 4;
    }
}

} // namespace
} // namespace gw
