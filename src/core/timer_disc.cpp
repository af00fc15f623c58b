#include "core/timer_disc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gw::disc {
namespace {

// Three decimals whatever the process locale: Qt sets LC_NUMERIC from the desktop, and a comma
// would break the path.
// Three decimals with a point whatever the locale, rounded half away from zero.
std::string fixed3(double value) {
    const long long thousandths = std::llround(std::abs(value) * 1000);
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    const std::string sign = value < 0 && thousandths != 0 ? "-" : "";
    return sign + std::to_string(thousandths / 1000) + "." + fraction;
}

std::string number(double value) {
    return value == std::floor(value) ? std::to_string(static_cast<long long>(value))
                                      : fixed3(value);
}

double radians(double fraction) {
    return fraction * 2 * std::numbers::pi;
}

// On the circle of the given radius at a fraction of a turn clockwise from 12 o'clock.
std::string pointAt(double radius, double fraction, std::string (*format)(double)) {
    const double angle = radians(fraction);
    return format(kCentre + radius * std::sin(angle)) + " " +
           format(kCentre - radius * std::cos(angle));
}

} // namespace

std::string ticksPath() {
    std::string path;
    for (int k = 0; k < 12; ++k) {
        const double fraction = k / 12.0;
        if (k > 0)
            path += " ";
        path += "M " + pointAt(kTickOuter, fraction, fixed3) + " L " +
                pointAt(kTickInner, fraction, fixed3);
    }
    return path;
}

std::string wedgePath(double remaining) {
    const std::string top = number(kCentre) + " " + number(kCentre - kWedgeRadius);
    const std::string arc = "A " + number(kWedgeRadius) + " " + number(kWedgeRadius) + " 0 ";
    if (remaining >= 0.9999) {
        const std::string bottom = number(kCentre) + " " + number(kCentre + kWedgeRadius);
        return "M " + top + " " + arc + "1 1 " + bottom + " " + arc + "1 1 " + top + " Z";
    }
    const double r = std::clamp(remaining, 0.0, 1.0);
    // NaN fails every comparison and clamps to itself; it draws nothing, like 0.
    if (!(r > 0))
        return {};
    const std::string centre = number(kCentre) + " " + number(kCentre);
    return "M " + centre + " L " + top + " " + arc + (r > 0.5 ? "1" : "0") + " 1 " +
           pointAt(kWedgeRadius, r, fixed3) + " Z";
}

PhaseLook phaseLook(std::string_view phase) {
    if (phase == "wrapUp")
        return {true, false, 1};
    if (phase == "bell")
        return {false, true, 1};
    if (phase == "paused")
        return {false, false, 0.45};
    return {};
}

} // namespace gw::disc
