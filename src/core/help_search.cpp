/*
 * Searches help topics and marks the fitting words in a text. Query and topics pass through the
 * same normalisation, which drops accents, folds case and splits at anything but letters and
 * digits, and query words are then cut to stems. searchHelp scores topics by those stems, while
 * highlightPieces finds them in normalised characters that remember their source bytes, so the
 * pieces are cut from the untouched text.
 */
#include "core/help_search.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include "core/plain_text.h"
#include "core/unicode_chars.h"

namespace gw {
namespace {

// One character of the normalised text and the bytes of the source text it came from, so that
// marks found in normalised text land on the words as the user sees them.
struct NormalChar {
    char32_t code = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool wordChar = false;
};

bool isCombiningAccent(char32_t code) {
    // The range U+0300 to U+036F holds the accents that decomposition splits off common letters.
    return code >= 0x0300 && code <= 0x036F;
}

// ICU owns the shared instance, so it must not be closed.
const UNormalizer2& compatibilityDecomposition() {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
    if (U_FAILURE(status) || nfkd == nullptr)
        throw std::runtime_error(std::string("Unicode data unavailable: ") + u_errorName(status));
    return *nfkd;
}

// Decomposes, drops the accents and folds the case of one character, in UTF-8. The longest
// compatibility decomposition has 18 characters, so the buffer suffices.
std::string normaliseCharacter(char32_t code) {
    std::array<UChar, 2> source{};
    int32_t sourceLength = 0;
    // A code point above U+FFFF takes two UTF-16 units, hence the source buffer of two.
    U16_APPEND_UNSAFE(source.data(), sourceLength, static_cast<UChar32>(code));
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 64> decomposed{};
    const int32_t decomposedLength =
        unorm2_normalize(&compatibilityDecomposition(), source.data(), sourceLength,
                         decomposed.data(), decomposed.size(), &status);
    // A space is no word character, so a character that fails to normalise acts as a word break.
    if (U_FAILURE(status))
        return " ";
    std::string bare;
    for (int32_t i = 0; i < decomposedLength;) {
        UChar32 part = 0;
        U16_NEXT_UNSAFE(decomposed.data(), i, part);
        if (!isCombiningAccent(static_cast<char32_t>(part)))
            appendUtf8(bare, static_cast<char32_t>(part));
    }
    return foldCase(bare);
}

// One source character can give several entries with the same byte range: the ligature "ﬁ" gives f
// and i, and "½" gives 1, a slash and 2.
std::vector<NormalChar> normalChars(std::string_view text) {
    std::vector<NormalChar> chars;
    for (const Utf8Char& source : utf8Chars(text)) {
        if (!source.valid) {
            // Invalid bytes separate words but keep their range, so positions in the source stay
            // right.
            chars.push_back({U' ', source.begin, source.end, false});
            continue;
        }
        const std::string normal = normaliseCharacter(source.code);
        // A lone accent belongs to the character before it.
        if (normal.empty() && !chars.empty())
            chars.back().end = source.end;
        for (const Utf8Char& part : utf8Chars(normal))
            chars.push_back({part.code, source.begin, source.end, isLetterOrDigit(part.code)});
    }
    return chars;
}

// Counts the bytes that do not continue a character, so "né" has 3 bytes but counts as 2.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::vector<std::string> words(std::string_view normalised) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < normalised.size()) {
        // Without a further blank, find returns npos; the minimum turns that into the end of the
        // text, and the step past it ends the loop.
        const std::size_t blank = std::min(normalised.find(' ', start), normalised.size());
        if (blank > start)
            found.emplace_back(normalised.substr(start, blank - start));
        start = blank + 1;
    }
    return found;
}

// Gives 3 for the word itself or its stem, 2 for a beginning and 1 for a match inside. The term is
// already a stem: "pausing" becomes "paus", which equals the stem of "pauses" and scores 3.
int fieldScore(const std::string& term, const std::vector<std::string>& fieldWords) {
    const auto any = [&](auto matches) {
        return std::any_of(fieldWords.begin(), fieldWords.end(), matches);
    };
    if (any([&](const std::string& word) { return word == term || stemWord(word) == term; }))
        return 3;
    if (any([&](const std::string& word) { return word.starts_with(term); }))
        return 2;
    // Shorter terms are kept out here, since "in" would otherwise hit "timing".
    if (characterCount(term) >= 3 &&
        any([&](const std::string& word) { return word.find(term) != std::string::npos; }))
        return 1;
    return 0;
}

std::vector<char32_t> codePoints(std::string_view utf8) {
    std::vector<char32_t> codes;
    for (const NormalChar& c : normalChars(utf8))
        codes.push_back(c.code);
    return codes;
}

bool startsWith(const std::vector<NormalChar>& chars, std::size_t at,
                const std::vector<char32_t>& term) {
    // Needs at to be no larger than the size, as the unsigned subtraction would wrap.
    if (chars.size() - at < term.size())
        return false;
    return std::equal(term.begin(), term.end(), chars.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char32_t code, const NormalChar& c) { return c.code == code; });
}

} // namespace

// Separators become one space when the next word begins, so none stands at either end: "
// Break-Time! " gives "break time".
std::string normaliseSearchText(std::string_view text) {
    std::string out;
    bool gap = false;
    for (const NormalChar& c : normalChars(text)) {
        if (!c.wordChar) {
            gap = true;
            continue;
        }
        if (gap && !out.empty())
            out.push_back(' ');
        gap = false;
        appendUtf8(out, c.code);
    }
    return out;
}

std::string stemWord(std::string_view word) {
    const std::size_t length = characterCount(word);
    // Words of up to three characters stay whole, and the test below keeps at least three after
    // cutting.
    if (length <= 3)
        return std::string(word);
    // The first ending that fits is cut and no second one. "es" stands before "s" so that "pauses"
    // and "pause" both give "paus"; "uses" would keep too little without "es" and so becomes
    // "use".
    for (const std::string_view ending : {"ing", "ed", "es", "s", "e"}) {
        if (word.ends_with(ending) && length - ending.size() >= 3)
            return std::string(word.substr(0, word.size() - ending.size()));
    }
    return std::string(word);
}

std::vector<std::string> searchTerms(std::string_view query) {
    std::vector<std::string> terms;
    for (const std::string& word : words(normaliseSearchText(query))) {
        std::string term = stemWord(word);
        // Comparing stems keeps "break breaks" from counting twice in the score.
        if (std::find(terms.begin(), terms.end(), term) == terms.end())
            terms.push_back(std::move(term));
    }
    return terms;
}

std::vector<HelpMatch> searchHelp(std::string_view query,
                                  const std::vector<HelpTopicText>& topics) {
    // A query without letters or digits has no terms and finds nothing.
    const std::vector<std::string> terms = searchTerms(query);
    if (terms.empty())
        return {};
    std::vector<HelpMatch> matches;
    for (const HelpTopicText& topic : topics) {
        // The number is the field's weight, so one term can earn at most 3 * (5 + 3 + 2 + 1) = 33.
        const std::array<std::pair<std::vector<std::string>, int>, 4> fields{{
            {words(normaliseSearchText(topic.title)), 5},
            {words(normaliseSearchText(topic.keywords)), 3},
            {words(normaliseSearchText(topic.summary)), 2},
            {words(normaliseSearchText(topic.body)), 1},
        }};
        int score = 0;
        bool everyTerm = true;
        for (const std::string& term : terms) {
            int termScore = 0;
            for (const auto& [fieldWords, weight] : fields)
                termScore += fieldScore(term, fieldWords) * weight;
            // One term found nowhere rules the topic out, whatever the others score; the terms may
            // be found in different fields.
            everyTerm = everyTerm && termScore > 0;
            score += termScore;
        }
        if (everyTerm)
            matches.push_back({topic.id, score});
    }
    // Topics with equal scores keep the order they were passed in.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const HelpMatch& a, const HelpMatch& b) { return a.score > b.score; });
    return matches;
}

std::vector<TextPiece> highlightPieces(std::string_view query, std::string_view text) {
    // Every mark runs to the end of its word, so which of several fitting terms marks a word
    // makes no difference, and the terms need no order.
    std::vector<std::vector<char32_t>> terms;
    for (const std::string& term : searchTerms(query)) {
        // One-character terms still take part in the search but would mark too many words here.
        if (characterCount(term) >= 2)
            terms.push_back(codePoints(term));
    }
    // Without terms there are no marks, and the text comes back as one plain piece.
    const std::vector<NormalChar> chars =
        terms.empty() ? std::vector<NormalChar>{} : normalChars(text);
    std::vector<std::pair<std::size_t, std::size_t>> marks;
    for (std::size_t at = 0; at < chars.size();) {
        if (!chars[at].wordChar) {
            ++at;
            continue;
        }
        std::size_t wordEnd = at;
        while (wordEnd < chars.size() && chars[wordEnd].wordChar)
            ++wordEnd;
        // Terms are tried at the start of a word alone, so a topic found through a match inside a
        // word may show no mark.
        const bool fits = std::any_of(terms.begin(), terms.end(), [&](const auto& term) {
            return startsWith(chars, at, term);
        });
        if (fits) {
            const std::size_t begin = chars[at].begin;
            const std::size_t end = chars[wordEnd - 1].end;
            // Words that share one source character (a ligature, a fraction) share its mark.
            if (!marks.empty() && begin <= marks.back().second)
                marks.back().second = std::max(marks.back().second, end);
            else
                marks.emplace_back(begin, end);
        }
        // Jumping to the word's end keeps the next test at a word start.
        at = wordEnd;
    }
    // Marks are ascending and do not overlap, so the pieces joined in order give back the exact
    // text; an empty text gives none.
    std::vector<TextPiece> pieces;
    std::size_t done = 0;
    for (const auto& [begin, end] : marks) {
        if (begin > done)
            pieces.push_back({std::string(text.substr(done, begin - done)), false});
        pieces.push_back({std::string(text.substr(begin, end - begin)), true});
        done = end;
    }
    if (done < text.size())
        pieces.push_back({std::string(text.substr(done)), false});
    return pieces;
}

} // namespace gw
