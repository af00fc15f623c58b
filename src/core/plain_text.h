#pragma once

// Small text normalisations for what users type, in any script.

#include <string>
#include <string_view>

namespace gw {

// Without leading and trailing Unicode white space (blanks, tabs, line breaks, no-break and
// ideographic spaces); the text between stays as it is, ill-formed bytes included.
std::string_view trimmed(std::string_view text);

// Full case folding (ß → ss, final ς → σ), for comparing texts whatever their case; ill-formed
// bytes stay as they are.
std::string foldCase(std::string_view text);

// The first character as it starts a sentence (écrire → Écrire, ǆ → ǅ, ß → Ss), the rest as it
// is; a text that starts with an ill-formed byte stays as it is.
std::string upperFirst(std::string_view text);

// Letters A-Z lowered and every other byte kept: for names that are ASCII by definition, such as
// the key and modifier names of an accelerator, where another script must not match.
std::string lowerAscii(std::string_view text);

} // namespace gw
