#pragma once

#include <string>

// The wobblebird's outline, in a box 440 wide and 740 high. One source for every place that
// draws it: the screens, the tray's base image and the application icon.
namespace gw::mascot {

inline constexpr double kWidth = 440;
inline constexpr double kHeight = 740;

inline constexpr const char* kStandingLeg = "M 205 520 L 212 705 L 250 716";
inline constexpr const char* kBentLeg = "M 160 515 L 128 600 L 178 626";
inline constexpr const char* kBody =
    "M 18 372 C 60 380 70 330 140 308 C 200 290 300 296 344 340 C 380 376 372 448 330 492 "
    "C 290 534 218 548 158 532 C 96 516 58 470 54 420 C 52 400 38 386 18 372 Z";
inline constexpr const char* kWingLine = "M 300 372 C 250 356 176 372 128 428";
inline constexpr const char* kNeck = "M 290 350 C 300 290 262 240 282 176";
inline constexpr const char* kHead = "M 222 128 A 70 70 0 1 0 362 128 A 70 70 0 1 0 222 128 Z";
inline constexpr const char* kBeak = "M 352 104 L 432 136 L 350 160 Z";
inline constexpr const char* kBeakLine = "M 362 133 L 408 136";
inline constexpr const char* kEyeHappy = "M 276 124 Q 292 106 308 124";
inline constexpr const char* kEyeFlat = "M 276 118 L 308 118";

inline constexpr double kStandingLegWidth = 26;
inline constexpr double kBentLegWidth = 24;
inline constexpr double kWingLineWidth = 12;
inline constexpr double kNeckWidth = 50;
inline constexpr double kBeakLineWidth = 9;
inline constexpr double kEyeWidth = 11;

// The idle bird as an SVG document; detail lines are left out when `detail` is empty, which
// gives the flat silhouette the tray uses.
std::string idleSvg(const std::string& colour, const std::string& detail);
// The same bird's shapes alone, in the 440 × 740 box, to place inside a larger drawing.
std::string idleShapes(const std::string& colour, const std::string& detail);

} // namespace gw::mascot
