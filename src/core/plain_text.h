#pragma once

// Small text normalisations for comparing what users type.

#include <string>
#include <string_view>

namespace gw {

// Without leading and trailing white space (blanks, tabs, line breaks).
std::string_view trimmed(std::string_view text);

// Letters A-Z lowered; every other byte kept, so UTF-8 text stays intact.
std::string lowerAscii(std::string_view text);

} // namespace gw
