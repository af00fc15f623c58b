#include "core/typed_fields.h"

#include "core/dates.h"

#include <cstdio>

namespace gw {
namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::string> readTime(std::string_view text) {
    if (!isClockTime(text))
        return std::nullopt;
    const ClockParts parts = parseClockTime(text);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", parts.h, parts.m);
    return std::string(buffer);
}

std::optional<std::string> readDate(std::string_view text) {
    try {
        const DateParts parts = parseDateKey(text);
        // The pattern alone lets "2027-02-30" through; the day must exist.
        if (parts.m < 1 || parts.m > 12 || parts.d < 1 || parts.d > daysInMonth(text))
            return std::nullopt;
    } catch (const InvalidDateKey&) {
        return std::nullopt;
    }
    return std::string(text);
}

} // namespace

std::optional<std::string> readTypedField(TypedForm form, std::string_view text) {
    const std::string_view typed = trim(text);
    return form == TypedForm::time ? readTime(typed) : readDate(typed);
}

std::optional<std::string> typedFieldProblem(TypedForm form, std::string_view text) {
    if (trim(text).empty() || readTypedField(form, text))
        return std::nullopt;
    return std::string(form == TypedForm::time ? "common.timeUnclear" : "common.dateUnclear");
}

} // namespace gw
