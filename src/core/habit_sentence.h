#pragma once

#include <string>

#include "core/records.h"
#include "core/texts.h"

namespace gw {

// "After lunch, I will go for a walk." — or just "Go for a walk" without an anchor.
std::string habitSentence(const Habit& habit, const TextCatalogue& texts);

} // namespace gw
