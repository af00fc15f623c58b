#include "core/plain_text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <unicode/ucasemap.h>
#include <unicode/utf8.h>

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

std::string upperFirst(std::string_view text) {
    const std::vector<Utf8Char> chars = utf8Chars(text);
    if (chars.empty() || !chars.front().valid)
        return std::string(text);
    const std::string_view first = text.substr(0, chars.front().end);
    // Title case rather than upper case: the form a word takes at the start of a sentence, so
    // a ligature or digraph does not turn into two capitals and Georgian keeps its letters.
    // A case map keeps the break iterator it made, so each call opens its own.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> caseMap(
        ucasemap_open("", U_TITLECASE_WHOLE_STRING, &status), &ucasemap_close);
    // The longest full title-case mapping of one character is three characters.
    std::string out(3 * U8_MAX_LENGTH, '\0');
    const int32_t length =
        ucasemap_utf8ToTitle(caseMap.get(), out.data(), static_cast<int32_t>(out.size()),
                             first.data(), static_cast<int32_t>(first.size()), &status);
    if (U_FAILURE(status))
        return std::string(text);
    out.resize(static_cast<std::size_t>(length));
    out.append(text.substr(first.size()));
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

} // namespace gw
