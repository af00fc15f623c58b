// A session length as typed: whatever was understood reads back the same as plain minutes.

#include "core/session_length.h"
#include "fuzz_support.h"

#include <string>

using gw::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::int64_t> minutes =
        gw::parseSessionLength(gw::fuzz::textOf(data, size));
    if (!minutes) {
        return 0;
    }
    check(*minutes >= 0);
    check(gw::parseSessionLength(std::to_string(*minutes)) == minutes);
    const std::int64_t clamped = gw::clampSessionMinutes(static_cast<double>(*minutes));
    check(clamped >= 10 && clamped <= 720);
    return 0;
}
