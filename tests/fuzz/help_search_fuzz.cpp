// The help search as typed. The input is a query and a topic text, split at the first line
// break: the search and the marks hold for any query against any text.

#include "core/help_search.h"
#include "fuzz_support.h"

#include <algorithm>
#include <string>

using gw::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = gw::fuzz::textOf(data, size);
    const auto cut = input.find('\n');
    const std::string_view query = input.substr(0, cut);
    const std::string_view text = cut == std::string_view::npos ? "" : input.substr(cut + 1);

    const std::vector<std::string> terms = gw::searchTerms(query);
    for (const std::string& term : terms) {
        check(!term.empty() && std::count(terms.begin(), terms.end(), term) == 1);
    }

    std::string joined;
    for (const gw::TextPiece& piece : gw::highlightPieces(query, text)) {
        joined += piece.text;
    }
    check(joined == text);

    const std::vector<gw::HelpTopicText> topics{{"typed", std::string(text), "", "", ""},
                                                {"other", "", "", std::string(query), ""}};
    for (const gw::HelpMatch& match : gw::searchHelp(query, topics)) {
        check(match.id == "typed" || match.id == "other");
    }
    return 0;
}
