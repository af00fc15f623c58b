#pragma once

// The process's time zone and UTC calendar arithmetic for tests, on every C library. POSIX
// libraries read zone names ("Europe/Berlin") and written-out rules; the Windows one reads only
// "NAME[+|-]h[:mm][DSTNAME]" and takes the daylight-saving dates from the system's own zone, so
// a test there can set a zone's standard offset but not its clock changes.

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace gw::testing {

#ifdef _WIN32
// The Windows form of the zones the tests use.
inline const char* windowsZone(const char* zone) {
    if (std::strcmp(zone, "Europe/Berlin") == 0) {
        return "CET-1CEST";
    }
    if (std::strcmp(zone, "America/New_York") == 0) {
        return "EST5EDT";
    }
    return std::strcmp(zone, "UTC") == 0 ? "UTC0" : zone;
}
#endif

// False where setTimeZone cannot give this C library the zone's clock changes.
inline bool zoneRulesHeld(const char* zone) {
#ifdef _WIN32
    return std::strcmp(zone, "UTC") == 0;
#else
    (void)zone;
    return true;
#endif
}

inline void setTimeZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", windowsZone(zone));
    _tzset();
#else
    ::setenv("TZ", zone, 1);
    ::tzset();
#endif
}

// Back to the machine's own zone.
inline void clearTimeZone() {
#ifdef _WIN32
    _putenv_s("TZ", "");
    _tzset();
#else
    ::unsetenv("TZ");
    ::tzset();
#endif
}

inline std::time_t utcSeconds(std::tm fields) {
#ifdef _WIN32
    return _mkgmtime(&fields);
#else
    return ::timegm(&fields);
#endif
}

} // namespace gw::testing
