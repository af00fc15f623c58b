#pragma once

// The confetti burst: where each piece flies, in which colour, when it leaves, and where it is
// at a given moment of its flight.

#include <string>
#include <vector>

namespace gw::confetti {

inline constexpr int kDefaultCount = 14;
inline constexpr double kFlightMs = 900;

struct Piece {
    double dx = 0; // end offset in px, right and down positive
    double dy = 0;
    std::string colour; // the token: "coral", "teal" or "sun"
    double delayMs = 0;
    double size = 0; // width and height in px
};

std::vector<Piece> pieces(int count);

// How long the whole burst runs: the latest start plus one flight.
double burstMs(int count);

struct Frame {
    double x = 0; // offset from the origin in px
    double y = 0;
    double scale = 1;
    double opacity = 0;

    bool operator==(const Frame&) const = default;
};

// A piece `elapsedMs` after the burst began: waiting at the origin until its delay, then eased
// out towards its offset, opaque by a fifth of the way and gone by the end.
Frame frameAt(const Piece& piece, double elapsedMs);

// CSS's `ease-out`, cubic-bezier(0, 0, 0.58, 1), at progress t in 0…1.
double easeOut(double t);

} // namespace gw::confetti
