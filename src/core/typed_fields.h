#pragma once

// What a time or date typed into a one-line field means: its stored form, or the sentence that
// tells the user how to type it.

#include <optional>
#include <string>
#include <string_view>

namespace gw {

enum class TypedForm { time, date };

// The value to store for a typed text: a time of day as HH:MM ("7:05" reads as "07:05"), a date
// that exists on the calendar as YYYY-MM-DD. Nothing for blanks or a text that is neither.
std::optional<std::string> readTypedField(TypedForm form, std::string_view text);

// For a text that is not blank and not understood, the text key of the sentence that shows the
// expected form, with the typed text as {{text}}; nothing otherwise.
std::optional<std::string> typedFieldProblem(TypedForm form, std::string_view text);

} // namespace gw
