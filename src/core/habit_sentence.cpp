#include "core/habit_sentence.h"

#include <cctype>

#include "core/plain_text.h"

namespace gw {

std::string habitSentence(const Habit& habit, const TextCatalogue& texts) {
    std::string action(trimmed(habit.fullVersion));
    if (action.empty()) {
        action = habit.name;
    }
    const std::string anchor(trimmed(habit.anchor));
    if (!anchor.empty()) {
        return texts.lookup("habits.sentence", {{"anchor", anchor}, {"action", action}});
    }
    // Only an ASCII first letter changes case; a leading emoji or accented letter stays.
    if (!action.empty()) {
        action.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(action.front())));
    }
    return action;
}

} // namespace gw
