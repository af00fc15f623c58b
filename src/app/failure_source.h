#pragma once

// Who refused an action that failed: the database (a constraint, a locked or read-only file, a
// full disk) or one of the app's own checks (a block with no length, a setting out of range).
// The user is told which, in the app's words or the database's.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace gw {

enum class FailureSource { Database, App };

FailureSource failureSourceOf(const std::exception& error);

// An action that failed for good: the error's own words and who refused it.
struct ActionFailure {
    std::string text;
    FailureSource source = FailureSource::App;
};

// The text key of the sentence put before the failure's own words.
std::string_view failureHeadingKey(FailureSource source);

// Where an action that failed away from the screens (`what`) is told, with the error's own words.
using FailureReporter =
    std::function<void(const std::string& what, const std::string& error, FailureSource source)>;

} // namespace gw
