#include "core/calendar_fields.h"

namespace gw {

// The Windows C library has the reentrant form under another name, arguments swapped.
bool localCalendarFields(std::time_t seconds, std::tm& fields) {
#ifdef _WIN32
    return localtime_s(&fields, &seconds) == 0;
#else
    return localtime_r(&seconds, &fields) != nullptr;
#endif
}

} // namespace gw
