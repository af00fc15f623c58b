/*
 * Splits, builds and classifies Unicode text through ICU, converting between its signed UChar32
 * and char32_t at each call.
 */
#include "core/unicode_chars.h"

#include <array>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace gw {

std::vector<Utf8Char> utf8Chars(std::string_view text) {
    std::vector<Utf8Char> chars;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t next = 0;
    while (next < length) {
        const int32_t begin = next;
        UChar32 code = 0;
        // Moves next past the character, or past the ill-formed bytes with a negative code, so the
        // loop always advances and the ranges join without gaps.
        U8_NEXT(bytes, next, length, code);
        chars.push_back({code < 0 ? 0 : static_cast<char32_t>(code),
                         static_cast<std::size_t>(begin), static_cast<std::size_t>(next),
                         code >= 0});
    }
    return chars;
}

void appendUtf8(std::string& out, char32_t code) {
    std::array<uint8_t, U8_MAX_LENGTH> bytes{};
    int32_t length = 0;
    UBool failed = false;
    U8_APPEND(bytes.data(), length, U8_MAX_LENGTH, static_cast<UChar32>(code), failed);
    // A surrogate or a value above 0x10FFFF sets failed, and out stays as it was.
    if (!failed)
        out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

bool isWhiteSpace(char32_t code) {
    return u_isUWhiteSpace(static_cast<UChar32>(code));
}

bool isLetterOrDigit(char32_t code) {
    // Covers the letter and number categories in full, so "½" counts too.
    return (U_GET_GC_MASK(static_cast<UChar32>(code)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

} // namespace gw
