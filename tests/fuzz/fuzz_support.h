#pragma once

// What every fuzz target shares: a broken promise aborts the run, so libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace gw::fuzz {

inline void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A zone with daylight saving, so the date rules meet skipped and repeated hours.
inline void useZoneWithDaylightSaving() {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

} // namespace gw::fuzz
