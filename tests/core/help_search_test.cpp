#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/help_search.h"
#include "core/help_topics.h"
#include "core/hotkeys.h"
#include "core/settings.h"
#include "core/texts.h"
#include "text_cases.h"

namespace gw {

// GoogleTest finds PrintTo through the namespace of the argument's type, so both overloads must
// stand in gw itself. In the unnamed namespace below they would not be found, and failures would
// print raw bytes.
void PrintTo(const HelpMatch& match, std::ostream* out) {
    *out << match.id << ":" << match.score;
}

void PrintTo(const HelpParagraph& paragraph, std::ostream* out) {
    *out << (paragraph.bullets ? "bullets" : "text") << testing::PrintToString(paragraph.lines);
}

namespace {

class NormaliseTest : public testing::TestWithParam<TextCase> {};

TEST_P(NormaliseTest, ComparesTextsAsWordsOfLettersAndDigits) {
    EXPECT_EQ(normaliseSearchText(GetParam().input), GetParam().expected);
}

// Accents go, whether part of the letter or a separate mark, and case is folded rather than
// lowered, so ß becomes ss. Ligatures, full-width letters and superscripts turn into their plain
// forms. Whatever is neither letter nor digit, invalid bytes included, ends a word, and a run of
// it leaves one blank, or none at the ends. The literal with the invalid byte is in two parts
// because \xffb would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Search, NormaliseTest,
    testing::Values(TextCase{"accentsDropped", "Café Ünïcödé", "cafe unicode"},
                    TextCase{"decomposedAccent", "Cafe\u0301", "cafe"},
                    TextCase{"caseFolded", "PAUSE Straße", "pause strasse"},
                    TextCase{"compatibilityForms", "\uFB01le ＡＢＣ x²", "file abc x2"},
                    TextCase{"punctuationRunsOneBlank", "  Pause, skip -- or... stop!  ",
                             "pause skip or stop"},
                    TextCase{"apostropheSplits", "can't", "can t"},
                    TextCase{"otherScriptsKept", "Привет, Мир! 東京 ٣", "привет мир 東京 ٣"},
                    // Beyond the first 65,536 characters: a letter, and a styled A.
                    TextCase{"supplementaryPlaneKept", "\U00010300 \U0001D400", "\U00010300 a"},
                    TextCase{"emptyStaysEmpty", " \t\n ", ""},
                    TextCase{"invalidBytesSeparate",
                             "a\xff"
                             "b",
                             "a b"}),
    caseName<TextCase>);

class StemTest : public testing::TestWithParam<TextCase> {};

TEST_P(StemTest, DropsOneEndingAndKeepsThreeCharacters) {
    EXPECT_EQ(stemWord(GetParam().input), GetParam().expected);
}

// At least three characters must remain, or the next ending is tried: uses without es would be us,
// so just the s goes. After one ending it stops, which leaves seeses at sees. The limit counts
// characters: añe has three but takes four bytes, so a byte count would wrongly let the e go.
INSTANTIATE_TEST_SUITE_P(
    Search, StemTest,
    testing::Values(TextCase{"ing", "pausing", "paus"}, TextCase{"e", "pause", "paus"},
                    TextCase{"ed", "paused", "paus"}, TextCase{"esBeforeS", "pauses", "paus"},
                    TextCase{"s", "habits", "habit"}, TextCase{"noEnding", "sleep", "sleep"},
                    TextCase{"threeCharactersStay", "use", "use"},
                    TextCase{"shortRemainderTriesNextEnding", "uses", "use"},
                    TextCase{"endingWouldLeaveTooLittle", "sing", "sing"},
                    TextCase{"oneEndingAtMost", "seeses", "sees"},
                    TextCase{"countsCharactersNotBytes", "añe", "añe"}),
    caseName<TextCase>);

// Terms keep the order of their first appearance. Repeats are found after stemming, so Pausing,
// PAUSES and pause become one term, and common words such as "and" are kept.
TEST(SearchTerms, AreStemmedNormalisedWordsWithoutRepeats) {
    EXPECT_EQ(searchTerms("Pausing, PAUSES and pause"), (std::vector<std::string>{"paus", "and"}));
    EXPECT_EQ(searchTerms("sleep  pause"), (std::vector<std::string>{"sleep", "paus"}));
    EXPECT_TRUE(searchTerms(" ?! ").empty());
}

// The product's own topics, with the hotkeys as a new user has them.
const std::vector<HelpTopicText>& productTopics() {
    // Built on first use and then shared by the tests, which only read it.
    static const std::vector<HelpTopicText> topics = [] {
        // The system is fixed to Linux, so the hotkey names in the texts, and what the search
        // finds in them, are the same wherever the tests run.
        const Settings defaults;
        return helpTopicTexts(englishTexts(), formatHotkey(defaults.hotkeyCapture, Os::Linux),
                              formatHotkey(defaults.hotkeyStartPause, Os::Linux));
    }();
    return topics;
}

// The expected matches are compared as a list, so their order is checked along with the scores.
struct SearchCase {
    const char* name;
    std::string query;
    std::vector<HelpMatch> expected;
};

class ProductSearchTest : public testing::TestWithParam<SearchCase> {};

// The scores come from the wording of the real help texts; editing a topic can change them without
// any change to the search.
TEST_P(ProductSearchTest, RanksTheTopics) {
    EXPECT_EQ(searchHelp(GetParam().query, productTopics()), GetParam().expected);
}

// A topic must match each term, and its score is the sum over the terms. For pauseSkip, pause
// gives 27, the same as pausing since both have one stem, and sleep adds 9 to make 36. The topics
// what and habits drop out because sleep is not in them.
INSTANTIATE_TEST_SUITE_P(
    Help, ProductSearchTest,
    testing::Values(
        SearchCase{
            "pausing", "pausing", {{"pauseSkip", 27}, {"timer", 6}, {"what", 3}, {"habits", 3}}},
        SearchCase{"everyTermMustMatch", "sleep pause", {{"pauseSkip", 36}, {"timer", 9}}},
        SearchCase{"oneUnknownTermMatchesNothing", "sleep zebra", {}},
        SearchCase{"blankQuery", "  , ", {}}),
    caseName<SearchCase>);

// Leaves the two fields between title and body empty, so a score comes from title and body alone.
HelpTopicText topic(std::string id, std::string title, std::string body = "") {
    return {std::move(id), std::move(title), "", "", std::move(body)};
}

class FixtureSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(FixtureSearchTest, ScoresEachTermInEachField) {
    const std::vector<HelpTopicText> topics{
        topic("cafe", "Cafe hours"),
        topic("accented", "Café", "timer"),
        {"fields", "Timer", "timer", "timer", "timer"},
        topic("words", "at a stop", "settings"),
        topic("er", "er"),
    };
    EXPECT_EQ(searchHelp(GetParam().query, topics), GetParam().expected);
}

// An exact word earns 3, a word start 2 and a match inside a word 1, times the weight of the
// field. The title weighs 5 and the body 1, and all four fields together 11, so timer scores 33,
// tim 22 and ime 11. Terms under three characters don't match inside words: er finds its own topic
// but not timer. For s, stop in a title gives 10 and settings in a body 2, so 12. Equal scores
// keep the order of the topics.
INSTANTIATE_TEST_SUITE_P(
    Help, FixtureSearchTest,
    testing::Values(SearchCase{"accentInQuery", "café", {{"cafe", 15}, {"accented", 15}}},
                    SearchCase{"accentInText", "CAFE", {{"cafe", 15}, {"accented", 15}}},
                    SearchCase{"weightsAddUp", "timer", {{"fields", 33}, {"accented", 3}}},
                    SearchCase{"stemMatchesWord", "timers", {{"fields", 33}, {"accented", 3}}},
                    SearchCase{"wordStart", "tim", {{"fields", 22}, {"accented", 2}}},
                    SearchCase{
                        "containedThreeCharacters", "ime", {{"fields", 11}, {"accented", 1}}},
                    SearchCase{"oneCharacterOnlyStartsWords", "s", {{"words", 12}}},
                    SearchCase{"twoCharactersOnlyStartsWords", "st", {{"words", 10}}},
                    SearchCase{"twoCharactersExactWord", "er", {{"er", 15}}},
                    SearchCase{"equalScoresKeepTopicOrder", "hours cafe", {{"cafe", 30}}}),
    caseName<SearchCase>);

// Marked pieces are shown in brackets.
std::string shown(const std::vector<TextPiece>& pieces) {
    std::string out;
    for (const TextPiece& piece : pieces)
        out += piece.marked ? "[" + piece.text + "]" : piece.text;
    return out;
}

struct HighlightCase {
    const char* name;
    std::string query;
    std::string text;
    std::string expected;
};

// The query goes through the same folding and stemming as in a search, but the marks must fall on
// the original, unfolded text.
class HighlightTest : public testing::TestWithParam<HighlightCase> {};

TEST_P(HighlightTest, MarksWholeWordsThatStartWithATerm) {
    const auto pieces = highlightPieces(GetParam().query, GetParam().text);
    EXPECT_EQ(shown(pieces), GetParam().expected);
    // The pieces put together must give the text back byte for byte, so highlighting can't lose,
    // repeat or alter anything, even where folding changes the length.
    std::string joined;
    for (const TextPiece& piece : pieces)
        joined += piece.text;
    EXPECT_EQ(joined, GetParam().text);
}

// A hit marks the whole word and not just the stem: pausing is cut to paus, which also marks all
// of paused. Matches count from the start of a word, so st leaves post alone. A separate accent
// mark stays inside the brackets with its letter. One-character terms mark nothing, although the
// search itself accepts them.
INSTANTIATE_TEST_SUITE_P(
    Help, HighlightTest,
    testing::Values(
        HighlightCase{"caseBlind", "pause", "Pause, skip or step away",
                      "[Pause], skip or step away"},
        HighlightCase{"stemStartsLongerWord", "pausing", "Pausing and paused.",
                      "[Pausing] and [paused]."},
        HighlightCase{"severalTerms", "sleep pause", "Sleep, then pause.",
                      "[Sleep], then [pause]."},
        HighlightCase{"accentInText", "cafe", "Café au lait", "[Café] au lait"},
        HighlightCase{"accentInQuery", "café", "the cafe", "the [cafe]"},
        HighlightCase{"decomposedAccentStaysInMark", "cafe", "Cafe\u0301 x", "[Cafe\u0301] x"},
        HighlightCase{"foldedCase", "strasse", "Straße 1", "[Straße] 1"},
        HighlightCase{"onlyWordStarts", "st", "Start a step, post", "[Start] a [step], post"},
        HighlightCase{"notInsideWords", "ion", "session", "session"},
        HighlightCase{"oneCharacterIgnored", "p", "Pause", "Pause"},
        HighlightCase{"digits", "10", "a 10-minute walk", "a [10]-minute walk"},
        HighlightCase{"blankQuery", " ", "Pause", "Pause"},
        HighlightCase{"emptyText", "pause", "", ""}),
    caseName<HighlightCase>);

struct ParagraphCase {
    const char* name;
    std::string body;
    std::vector<HelpParagraph> expected;
};

class ParagraphTest : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ParagraphTest, CutsAtBlankLines) {
    EXPECT_EQ(helpParagraphs(GetParam().body), GetParam().expected);
}

// One or more blank lines end a paragraph, and breaks at the end add no empty one. A paragraph
// becomes a list if every line starts with a dash and a blank; the marker is then removed and each
// line is its own entry. Otherwise the text stays one entry with its line breaks and dashes.
INSTANTIATE_TEST_SUITE_P(
    Help, ParagraphTest,
    testing::Values(
        ParagraphCase{"texts", "One.\n\nTwo\nlines", {{false, {"One."}}, {false, {"Two\nlines"}}}},
        ParagraphCase{"bullets",
                      "Steps:\n\n- a\n- b\n\nEnd",
                      {{false, {"Steps:"}}, {true, {"a", "b"}}, {false, {"End"}}}},
        ParagraphCase{"everyLineMustBeABullet", "- a\nnot one", {{false, {"- a\nnot one"}}}},
        ParagraphCase{"longRunOfBreaks", "A\n\n\n\nB\n\n", {{false, {"A"}}, {false, {"B"}}}},
        ParagraphCase{"empty", "", {}}),
    caseName<ParagraphCase>);

// Equal counts catch texts in the catalogue that no topic uses, which the loops over the topics
// alone would not notice.
TEST(HelpTopics, EveryTopicHasItsTextsAndEveryTargetItsLabel) {
    const auto& catalogue = englishTexts();
    EXPECT_EQ(catalogue.tree("help.topics").size(), helpTopics().size());
    for (const HelpTopicText& text : productTopics()) {
        SCOPED_TRACE(text.id);
        // A text holding its own key path points to a missing entry, and a leftover {{ to a
        // placeholder that was never filled.
        for (const std::string* field : {&text.title, &text.summary, &text.keywords, &text.body}) {
            EXPECT_FALSE(field->empty());
            EXPECT_EQ(field->find("help.topics"), std::string::npos);
            EXPECT_EQ(field->find("{{"), std::string::npos);
        }
    }
    for (const HelpTopicInfo& info : helpTopics()) {
        SCOPED_TRACE(std::string(info.id));
        EXPECT_TRUE(catalogue.contains("help.sections." + std::string(info.section)));
        // A target and its label come together or not at all, since a link needs both.
        EXPECT_EQ(info.goTo.empty(), info.goToLabelKey.empty());
        if (!info.goToLabelKey.empty()) {
            EXPECT_TRUE(catalogue.contains(info.goToLabelKey));
        }
    }
}

// The second argument is the capture hotkey and the third the one for start and pause, the same
// order as in productTopics(). The parking topic needs the first, while hotkeyConflict must name
// both.
TEST(HelpTopics, BodiesShowTheHotkeysTheUserChose) {
    const auto topics = helpTopicTexts(englishTexts(), "F7", "F8");
    const auto body = [&](std::string_view id) {
        return std::find_if(topics.begin(), topics.end(),
                            [&](const HelpTopicText& t) { return t.id == id; })
            ->body;
    };
    EXPECT_NE(body("parking").find("F7"), std::string::npos);
    EXPECT_NE(body("hotkeyConflict").find("F7"), std::string::npos);
    EXPECT_NE(body("hotkeyConflict").find("F8"), std::string::npos);
}

// Each topic that has a body for what the desktop does not allow tells it there, and only there.
TEST(HelpTopics, BodiesSayWhatThisDesktopDoesNotAllow) {
    const auto bodyOf = [](DesktopAllows allows, std::string_view id) {
        const auto topics = helpTopicTexts(englishTexts(), "F7", "F8", allows);
        return std::find_if(topics.begin(), topics.end(),
                            [&](const HelpTopicText& t) { return t.id == id; })
            ->body;
    };
    const std::string onTop = "stays on top of everything";
    const std::string notOnTop = "can't keep itself above other windows";
    const std::string commands = "gladwhirl --capture";
    struct Case {
        const char* what;
        DesktopAllows allows;
        bool miniOnTop;
        bool shortcutCommands;
    };
    const Case cases[] = {
        {"everything", {true, true}, true, false},
        {"no window on top", {true, false}, false, false},
        {"no global shortcuts", {false, true}, true, true},
        {"neither", {false, false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mini = bodyOf(c.allows, "miniTimer");
        EXPECT_EQ(mini.find(onTop) != std::string::npos, c.miniOnTop) << mini;
        EXPECT_EQ(mini.find(notOnTop) != std::string::npos, !c.miniOnTop) << mini;
        const std::string shortcuts = bodyOf(c.allows, "shortcuts");
        EXPECT_EQ(shortcuts.find(commands) != std::string::npos, c.shortcutCommands);
        EXPECT_EQ(bodyOf(c.allows, "parking"), bodyOf({}, "parking"));
    }
}

// A browser tab hears the shortcuts only while it has the keyboard: no topic may promise them from
// other apps there, whichever of them is set, and the desktop's bodies stay as they were.
TEST(HelpTopics, InABrowserTabNoBodyPromisesKeysFromOtherApps) {
    DesktopAllows page;
    page.keysFromOtherApps = false;
    struct Case {
        const char* what;
        const char* capture;
        const char* startPause;
    };
    const Case cases[] = {{"both set", "F7", "F8"},
                          {"capture cleared", "", "F8"},
                          {"start / pause cleared", "F7", ""},
                          {"both cleared", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto inTab = helpTopicTexts(englishTexts(), c.capture, c.startPause, page);
        const auto desktop = helpTopicTexts(englishTexts(), c.capture, c.startPause);
        ASSERT_EQ(inTab.size(), desktop.size());
        for (std::size_t i = 0; i < inTab.size(); ++i) {
            SCOPED_TRACE(inTab[i].id);
            const std::string& body = inTab[i].body;
            for (const char* promise : {"from any app", "from other apps", "also work from other"})
                EXPECT_EQ(body.find(promise), std::string::npos) << body;
            EXPECT_EQ(body.find("{{"), std::string::npos) << body;
            EXPECT_EQ(body.find("  "), std::string::npos) << body;
            // What a tab words for itself it words as a tab; the rest reads as on the desktop.
            if (body != desktop[i].body) {
                EXPECT_NE(body.find("this tab"), std::string::npos) << body;
            }
        }
        for (const char* id : {"parking", "shortcuts", "hotkeyConflict"}) {
            const auto topic = std::find_if(inTab.begin(), inTab.end(),
                                            [&](const HelpTopicText& t) { return t.id == id; });
            EXPECT_NE(topic->body.find("this tab"), std::string::npos) << id;
        }
    }
    const auto inTab = helpTopicTexts(englishTexts(), "F7", "F8", page);
    const auto parking = std::find_if(inTab.begin(), inTab.end(),
                                      [](const HelpTopicText& t) { return t.id == "parking"; });
    EXPECT_NE(parking->body.find("Press F7 while this tab has the keyboard"), std::string::npos);
}

// A cleared shortcut registers nothing: no body may ask for it, or read "Press  from any app".
struct UnsetHotkeyCase {
    const char* name;
    const char* capture;
    const char* startPause;
    const char* topic;
    const char* says;
    const char* never;
};

class UnsetHotkeyTest : public testing::TestWithParam<UnsetHotkeyCase> {};

TEST_P(UnsetHotkeyTest, BodySaysSomethingTrue) {
    const auto& param = GetParam();
    const auto topics = helpTopicTexts(englishTexts(), param.capture, param.startPause);
    const auto found = std::find_if(topics.begin(), topics.end(),
                                    [&](const HelpTopicText& t) { return t.id == param.topic; });
    ASSERT_NE(found, topics.end());
    EXPECT_NE(found->body.find(param.says), std::string::npos) << found->body;
    EXPECT_EQ(found->body.find(param.never), std::string::npos) << found->body;
    EXPECT_EQ(found->body.find("{{"), std::string::npos) << found->body;
    EXPECT_EQ(found->body.find("  "), std::string::npos) << found->body;
}

INSTANTIATE_TEST_SUITE_P(
    Help, UnsetHotkeyTest,
    testing::Values(UnsetHotkeyCase{"parkingWithoutCapture", "", "F8", "parking",
                                    "Settings → Shortcuts", "from any app, or C"},
                    UnsetHotkeyCase{"conflictWithoutCapture", "", "F8", "hotkeyConflict",
                                    "When F8 does", " or F8"},
                    UnsetHotkeyCase{"conflictWithoutStartPause", "F7", "", "hotkeyConflict",
                                    "When F7 does", "F7 or"},
                    UnsetHotkeyCase{"conflictWithNeither", "", "", "hotkeyConflict",
                                    "Both global shortcuts are empty", "When "},
                    UnsetHotkeyCase{"parkingIgnoresStartPause", "F7", "", "parking",
                                    "Press F7 from any app", "Settings → Shortcuts"}),
    caseName<UnsetHotkeyCase>);

} // namespace
} // namespace gw
