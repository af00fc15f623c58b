#pragma once

// The colour a project is drawn in, decided once for every screen, the tray badge included.

#include <string>
#include <string_view>

namespace gw {

inline constexpr std::string_view DEFAULT_PROJECT_COLOUR = "#FF6B61"; // coral

// Whether the text is "#" and six hexadecimal digits, the only form a project colour is stored in.
bool isProjectColour(std::string_view colour);

// The stored colour when it has that form; coral for anything else ("", "red", "#FFF", "#GGGGGG"),
// which a screen would otherwise draw as black or not at all.
std::string projectColour(std::string_view stored);

} // namespace gw
