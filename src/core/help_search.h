#pragma once

// The help screen's word search: accent- and case-blind matching that tolerates plurals, a
// score per topic, and the marks that show which words matched.

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Compatibility-decomposed, without the combining accents U+0300–U+036F, case-folded, every run
// of characters that are neither letters nor digits (of any script) turned into one blank, and
// trimmed. Invalid UTF-8 counts as separators.
std::string normaliseSearchText(std::string_view text);

// Drops one common English ending ("ing", "ed", "es", "s", "e", first that fits) as long as
// three characters remain; words of three characters or fewer stay as they are.
std::string stemWord(std::string_view word);

// The normalised query's words, each stemmed, without repeats, in the order typed.
std::vector<std::string> searchTerms(std::string_view query);

struct HelpTopicText {
    std::string id;
    std::string title;
    std::string summary;
    std::string keywords;
    std::string body; // placeholders already filled
};

struct HelpMatch {
    std::string id;
    int score = 0;

    bool operator==(const HelpMatch&) const = default;
};

// Topics that match every term of the query, best first; equal scores keep the topics' order.
std::vector<HelpMatch> searchHelp(std::string_view query, const std::vector<HelpTopicText>& topics);

struct TextPiece {
    std::string text;
    bool marked = false;

    bool operator==(const TextPiece&) const = default;
};

// `text` cut into pieces, marking each word that begins with a query term of two or more
// characters (compared as the search compares), the whole word through its last letter or
// digit. Joined, the pieces give `text` back.
std::vector<TextPiece> highlightPieces(std::string_view query, std::string_view text);

} // namespace gw
