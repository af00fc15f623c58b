#pragma once

#include <ctime>

namespace gw {

// The C library's local broken-down time, the same on every platform: false when the instant is
// out of the library's range.
bool localCalendarFields(std::time_t seconds, std::tm& fields);

} // namespace gw
