/*
 * Converts between a habit's stored fields and the editor's draft, where the minutes are text and
 * the time is present for either type. draftFrom fills a draft, and habitToSave is the way back,
 * checking the time and minutes before it builds anything.
 */
#include "ui/habits/habit_draft.h"

#include "core/dates.h"
#include "core/plain_text.h"

#include <algorithm>

namespace gw {
namespace {

constexpr int kMaxMinutes = 240;

// Empty gives 0; anything but up to three digits gives nothing.
std::optional<int> typedMinutes(const std::string& text) {
    // The length test keeps std::stoi within range, at most 999, and the digit test refuses signs,
    // spaces and decimal points. The upper limit is left to habitToSave.
    if (text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.empty() ? 0 : std::stoi(text);
}

} // namespace

HabitDraft draftFrom(const HabitFields& fields) {
    HabitDraft draft;
    draft.name = fields.name;
    draft.anchor = fields.anchor;
    draft.fullVersion = fields.fullVersion;
    draft.tinyVersion = fields.tinyVersion;
    draft.type = fields.type;
    draft.fixedTime = fields.fixedTime.value_or("20:00");
    draft.minutes = std::to_string(fields.defaultMinutes);
    draft.category = fields.category;
    draft.icon = fields.icon;
    return draft;
}

HabitDraft draftFrom(const Habit& habit) {
    // Filled by position, so the values must follow the order in which HabitFields declares its
    // members; two swapped strings would still compile.
    return draftFrom(HabitFields{habit.name, habit.anchor, habit.fullVersion, habit.tinyVersion,
                                 habit.type, habit.fixedTime, habit.defaultMinutes, habit.category,
                                 habit.icon});
}

std::optional<HabitFields> habitToSave(const HabitDraft& draft, const TextCatalogue& texts) {
    const bool fixed = draft.type == "fixed";
    const auto minutes = typedMinutes(draft.minutes);
    // The missing value is tested before minutes is read. "250" parses but exceeds the limit and a
    // typed "0" is refused, while an empty field passes as 0 and is stored as 1 below. An odd time
    // does not block a floating habit, since it is not stored.
    if ((fixed && !isClockTime(draft.fixedTime)) || !minutes || *minutes > kMaxMinutes ||
        (!draft.minutes.empty() && *minutes < 1))
        return std::nullopt;
    std::string name(trimmed(draft.name));
    if (name.empty())
        name = trimmed(draft.fullVersion);
    if (name.empty())
        name = texts.lookup("blocks.habit");
    return HabitFields{name,
                       draft.anchor,
                       draft.fullVersion,
                       draft.tinyVersion,
                       draft.type,
                       fixed ? std::optional(draft.fixedTime) : std::nullopt,
                       std::max(1, *minutes),
                       draft.category,
                       draft.icon};
}

// Works on the draft as typed, so the sentence is there even while habitToSave would refuse the
// draft.
std::string draftPreview(const HabitDraft& draft, const TextCatalogue& texts) {
    const auto orPlaceholder = [&](const std::string& value, std::string_view key) {
        return value.empty() ? texts.lookup(key) : value;
    };
    return texts.lookup("wizard.preview",
                        {{"anchor", orPlaceholder(draft.anchor, "wizard.anchorPlaceholder")},
                         {"action", orPlaceholder(draft.fullVersion, "wizard.actionPlaceholder")}});
}

} // namespace gw
