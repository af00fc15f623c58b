#include "core/project_colour.h"

#include <algorithm>
#include <cctype>

namespace gw {

bool isProjectColour(std::string_view colour) {
    return colour.size() == 7 && colour.front() == '#' &&
           std::all_of(colour.begin() + 1, colour.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string projectColour(std::string_view stored) {
    return std::string(isProjectColour(stored) ? stored : DEFAULT_PROJECT_COLOUR);
}

} // namespace gw
