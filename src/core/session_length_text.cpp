#include "core/session_length.h"

#include <algorithm>
#include <cmath>

namespace gw {

// Kept apart from the parsing so that the parser links without the text catalogue.
std::string formatSessionLength(double minutes, const TextCatalogue& texts) {
    // Negative and NaN lengths show as 0; for the rest llround is halves up.
    const double shown = std::isnan(minutes) ? 0.0 : std::clamp(minutes, 0.0, 1e12);
    const std::int64_t total = std::llround(shown);
    const std::int64_t hours = total / 60;
    const std::int64_t rest = total % 60;
    if (hours == 0) {
        return texts.lookup("session.lengthMin", {{"m", rest}});
    }
    if (rest == 0) {
        return texts.lookup("session.lengthHours", {{"h", hours}});
    }
    return texts.lookup("session.lengthHoursMin", {{"h", hours}, {"m", rest}});
}

} // namespace gw
