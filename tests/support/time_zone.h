#pragma once

// The process's time zone and UTC calendar arithmetic for tests, on every C library. POSIX
// libraries read zone names ("Europe/Berlin") and written-out rules; the Windows one reads only
// "NAME[+|-]h[:mm][DSTNAME]" and takes the daylight-saving dates from the system's own zone, so
// a test there can set a zone's standard offset but not its clock changes. Under WebAssembly the
// local calendar is the JavaScript runtime's, which follows its own TZ and knows zones by name
// only, so a written-out rule is handed over as the named zone that keeps it.

#include <cstdlib>
#include <cstring>
#include <ctime>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

#ifdef __EMSCRIPTEN__
inline const char* namedZone(const char* zone) {
    return std::strcmp(zone, "CET-1CEST,M3.5.0,M10.5.0/3") == 0 ? "Europe/Berlin" : zone;
}
#endif

inline void setTimeZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", windowsZone(zone));
    _tzset();
#elif defined(__EMSCRIPTEN__)
    ::setenv("TZ", zone, 1);
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
    EM_ASM({ process.env.TZ = UTF8ToString($0); }, namedZone(zone));
#pragma clang diagnostic pop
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
#elif defined(__EMSCRIPTEN__)
    ::unsetenv("TZ");
    EM_ASM({ delete process.env.TZ; });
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
