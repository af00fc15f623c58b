/*
 * Words a habit as a sentence, using the name when the full version is blank and the catalogue's
 * sentence only when an anchor exists.
 */
#include "core/habit_sentence.h"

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
    return upperFirst(action);
}

} // namespace gw
