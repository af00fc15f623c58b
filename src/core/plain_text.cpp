#include "core/plain_text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <unicode/ucasemap.h>

#include "core/unicode_chars.h"

namespace gw {

std::string_view trimmed(std::string_view text) {
    const std::vector<Utf8Char> chars = utf8Chars(text);
    const auto kept = [](const Utf8Char& c) { return !c.valid || !isWhiteSpace(c.code); };
    const auto first = std::find_if(chars.begin(), chars.end(), kept);
    if (first == chars.end()) {
        return {};
    }
    const auto last = std::find_if(chars.rbegin(), chars.rend(), kept);
    return text.substr(first->begin, last->end - first->begin);
}

std::string foldCase(std::string_view text) {
    // Folding only reads the case map, so one serves every thread.
    static UCaseMap* const caseMap = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCaseMap* opened = ucasemap_open("", U_FOLD_CASE_DEFAULT, &status);
        if (U_FAILURE(status) || opened == nullptr)
            throw std::runtime_error(std::string("Unicode data unavailable: ") +
                                     u_errorName(status));
        return opened;
    }();
    if (text.empty())
        return std::string(text);
    std::string out(text.size(), '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length =
            ucasemap_utf8FoldCase(caseMap, out.data(), static_cast<int32_t>(out.size()),
                                  text.data(), static_cast<int32_t>(text.size()), &status);
        // Folding can lengthen a text (ß → ss); the first call then tells how long it gets.
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<std::size_t>(length));
            continue;
        }
        if (U_FAILURE(status))
            break;
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
    return std::string(text);
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

} // namespace gw
