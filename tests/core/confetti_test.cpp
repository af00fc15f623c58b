/*
 * Checks a burst of confetti in three parts: the fixed properties of each piece, the length of the
 * whole burst, and the look of one piece at a given moment. Nothing is random: a piece's offset,
 * colour, delay and size follow from its index and the count, so exact values can be expected. A
 * frame combines such a piece with the elapsed time and the easing curve.
 */
#include "core/confetti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace gw::confetti {
namespace {

TEST(ConfettiPieces, FollowTheirIndex) {
    const std::vector<Piece> burst = pieces(kDefaultCount);
    ASSERT_EQ(burst.size(), 14u);
    struct Case {
        int k;
        double distance;
        const char* colour;
        double delayMs;
        double size;
    };
    // Colour and size repeat every 3 pieces and the delay every 5, so piece 13 is teal with size 8
    // (13 % 3 = 1) and waits 90 ms (13 % 5 = 3).
    const std::vector<Case> cases{
        {0, 50, "coral", 0, 6},  {1, 87, "teal", 30, 8},  {2, 84, "sun", 60, 10},
        {3, 81, "coral", 90, 6}, {4, 78, "teal", 120, 8}, {5, 75, "sun", 0, 10},
        {13, 51, "teal", 90, 8},
    };
    for (const Case& c : cases) {
        const Piece& piece = burst[static_cast<std::size_t>(c.k)];
        const double angle = c.k / 14.0 * 2 * std::numbers::pi;
        EXPECT_NEAR(piece.dx, std::cos(angle) * c.distance, 1e-9) << c.k;
        EXPECT_NEAR(piece.dy, std::sin(angle) * c.distance - 20, 1e-9) << c.k;
        // The distance is measured before the lift of 20 px.
        EXPECT_NEAR(std::hypot(piece.dx, piece.dy + 20), c.distance, 1e-9) << c.k;
        EXPECT_EQ(piece.colour, c.colour) << c.k;
        EXPECT_EQ(piece.delayMs, c.delayMs) << c.k;
        EXPECT_EQ(piece.size, c.size) << c.k;
    }
    // Piece 0 flies straight right and up.
    EXPECT_DOUBLE_EQ(burst[0].dx, 50);
    EXPECT_DOUBLE_EQ(burst[0].dy, -20);
}

TEST(ConfettiPieces, AngleSharesTheTurnByCount) {
    // Piece 1 keeps its distance of 87 whatever the count; only the angle changes, here to 1/4 of
    // a turn.
    const std::vector<Piece> four = pieces(4);
    ASSERT_EQ(four.size(), 4u);
    // A quarter turn is straight down (y grows downwards), less the lift.
    EXPECT_NEAR(four[1].dx, 0, 1e-9);
    EXPECT_NEAR(four[1].dy, 87 - 20, 1e-9);
    EXPECT_TRUE(pieces(0).empty());
}

// The flight takes 900 ms after the longest delay in use: 4 * 30 = 120 for 14 pieces, 2 * 30 = 60
// for three. An empty burst still lasts 900.
TEST(ConfettiBurst, LastsUntilTheLatestPieceLands) {
    EXPECT_EQ(burstMs(14), 120 + 900);
    EXPECT_EQ(burstMs(3), 60 + 900);
    EXPECT_EQ(burstMs(1), 900);
    EXPECT_EQ(burstMs(0), 900);
}

TEST(ConfettiFrame, KeyFrames) {
    const Piece piece = pieces(14)[1]; // 30 ms delay
    struct Case {
        const char* name;
        double elapsedMs;
        double travel; // share of the offset covered
        double scale;
        double opacity;
    };
    // Progress counts from the end of the delay: 180 of 900 ms is 0.2, where the opacity peaks.
    const std::vector<Case> cases{
        {"waits unseen at the origin", 10, 0, 0.6, 0},
        {"starts unseen at the origin", 30, 0, 0.6, 0},
        {"opaque a fifth of the way", 30 + 180, easeOut(0.2), 0.6 + 0.4 * easeOut(0.2), 1},
        {"lands at its offset, gone", 30 + 900, 1, 1, 0},
        {"stays landed and gone", 5000, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const Frame frame = frameAt(piece, c.elapsedMs);
        EXPECT_NEAR(frame.x, piece.dx * c.travel, 1e-9) << c.name;
        EXPECT_NEAR(frame.y, piece.dy * c.travel, 1e-9) << c.name;
        EXPECT_NEAR(frame.scale, c.scale, 1e-9) << c.name;
        EXPECT_NEAR(frame.opacity, c.opacity, 1e-9) << c.name;
    }
    // Fading in and out, never more than opaque.
    for (double ms = 0; ms <= 1000; ms += 10) {
        const Frame frame = frameAt(piece, ms);
        EXPECT_GE(frame.opacity, 0) << ms;
        EXPECT_LE(frame.opacity, 1) << ms;
    }
}

// Time below 0 is clamped. At half time the curve parameter s is about 0.6257, which gives 3s² -
// 2s³ = 0.6846.
TEST(ConfettiFrame, EaseOutStartsFastAndSettles) {
    EXPECT_DOUBLE_EQ(easeOut(0), 0);
    EXPECT_NEAR(easeOut(1), 1, 1e-12);
    EXPECT_DOUBLE_EQ(easeOut(-1), 0);
    double previous = 0;
    for (double t = 0.05; t < 1; t += 0.05) {
        const double eased = easeOut(t);
        EXPECT_GT(eased, t) << t;
        EXPECT_GT(eased, previous) << t;
        previous = eased;
    }
    // cubic-bezier(0, 0, 0.58, 1) halfway through its time.
    EXPECT_NEAR(easeOut(0.5), 0.6846, 5e-4);
}

} // namespace
} // namespace gw::confetti
