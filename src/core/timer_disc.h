#pragma once

// The countdown disc's drawing on its 200 × 200 canvas: a track, twelve ticks, the wedge of time
// left, a ring for the phase and a hole. Only the wedge changes as the block runs.

#include <string>
#include <string_view>

namespace gw::disc {

inline constexpr double kCanvas = 200;
inline constexpr double kCentre = 100;
inline constexpr double kTrackRadius = 96;
inline constexpr double kTickOuter = 93;
inline constexpr double kTickInner = 87;
inline constexpr double kWedgeRadius = 92;
inline constexpr double kWrapUpRingRadius = 94;
inline constexpr double kBellRingRadius = 92;
inline constexpr double kHoleRadius = 58;

// The twelve tick marks as one SVG path of separate lines, 12 o'clock first.
std::string ticksPath();

// The wedge for the remaining fraction as an SVG path: from the centre up to 12 o'clock, clockwise
// along the rim to r × 360°, back to the centre. A full circle from 0.9999; empty at 0 or below.
std::string wedgePath(double remaining);

struct PhaseLook {
    bool wrapUpRing = false;
    bool bellRing = false;
    double wedgeOpacity = 1;

    bool operator==(const PhaseLook&) const = default;
};

// `focus`, `wrapUp`, `bell` or `paused`; any other phase draws as `focus`.
PhaseLook phaseLook(std::string_view phase);

} // namespace gw::disc
