#include "core/confetti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gw::confetti {
namespace {

const std::array<const char*, 3> kColours = {"coral", "teal", "sun"};
constexpr double kDelayStepMs = 30;
constexpr double kOpaqueAt = 0.2;

// One coordinate of a cubic Bézier from 0 to 1 with control values a and b.
double bezier(double a, double b, double s) {
    const double rest = 1 - s;
    return 3 * rest * rest * s * a + 3 * rest * s * s * b + s * s * s;
}

} // namespace

std::vector<Piece> pieces(int count) {
    std::vector<Piece> result;
    for (int k = 0; k < count; ++k) {
        const double angle = static_cast<double>(k) / count * 2 * std::numbers::pi;
        const double distance = 50 + (37 * k) % 40;
        result.push_back({.dx = std::cos(angle) * distance,
                          .dy = std::sin(angle) * distance - 20,
                          .colour = kColours[static_cast<std::size_t>(k % 3)],
                          .delayMs = (k % 5) * kDelayStepMs,
                          .size = 6.0 + 2 * (k % 3)});
    }
    return result;
}

double burstMs(int count) {
    const int lastDelaySteps = std::clamp(count, 1, 5) - 1;
    return lastDelaySteps * kDelayStepMs + kFlightMs;
}

double easeOut(double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // x(s) rises monotonically from 0 to 1; bisection finds the s where x(s) = t.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (bezier(0, 0.58, mid) < t ? low : high) = mid;
    }
    return bezier(0, 1, (low + high) / 2);
}

Frame frameAt(const Piece& piece, double elapsedMs) {
    const double t = std::clamp((elapsedMs - piece.delayMs) / kFlightMs, 0.0, 1.0);
    // Each key frame span eases on its own, as CSS key frames do.
    const double travel = easeOut(t);
    const double opacity =
        t < kOpaqueAt ? easeOut(t / kOpaqueAt) : 1 - easeOut((t - kOpaqueAt) / (1 - kOpaqueAt));
    return {.x = piece.dx * travel,
            .y = piece.dy * travel,
            .scale = 0.6 + 0.4 * travel,
            .opacity = opacity};
}

} // namespace gw::confetti
