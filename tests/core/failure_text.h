#pragma once

// For tables of bad inputs: each row compares the message its call failed with.

#include <stdexcept>
#include <string>

namespace gw::testing {

// The message of the std::runtime_error the call threw, or "(no failure)".
template <typename Fn> std::string failureOf(Fn&& fn) {
    try {
        fn();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no failure)";
}

} // namespace gw::testing
