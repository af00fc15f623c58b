#pragma once

#include <string_view>

namespace gw {

// The media type a saved file is offered as, by its name's ending: JSON and CSV exports, plain
// text for anything else.
std::string_view downloadTypeOf(std::string_view fileName);

} // namespace gw
