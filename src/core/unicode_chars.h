#pragma once

// UTF-8 read and written one character at a time, and the Unicode character classes that the
// text rules (trimming, the help search) share.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct Utf8Char {
    char32_t code = 0;
    std::size_t begin = 0; // bytes of the source text it was read from
    std::size_t end = 0;
    bool valid = true; // false for an ill-formed byte sequence, whose code means nothing
};

// Each maximal ill-formed sequence counts as one invalid character.
std::vector<Utf8Char> utf8Chars(std::string_view text);

void appendUtf8(std::string& out, char32_t code);

// The White_Space property: blanks, tabs and line breaks, no-break and ideographic spaces.
bool isWhiteSpace(char32_t code);

bool isLetterOrDigit(char32_t code);

} // namespace gw
