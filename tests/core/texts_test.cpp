#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/habit_library.h"
#include "core/texts.h"

namespace gw {
namespace {

// Holds one example of each shape the lookup has to handle: a _one/_other pair, a plain text with
// a count but no plural forms, an empty text, and a group nested in a group.
const char* const kFixture = R"({
  "today": {
    "parked_one": "{{count}} thought parked",
    "parked_other": "{{count}} thoughts parked",
    "title": "Today"
  },
  "focus": {
    "breadcrumbHint": "{{keys}} saves and wraps up.",
    "phase": { "idle": "" }
  },
  "tray": { "running": "{{title}}: {{minutes}} min left" },
  "session": { "continueBody": "{{count}} blocks · {{length}}" }
})";

struct LookupCase {
    // Becomes part of the gtest test name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* key;
    TextParams params;
    std::string expected;
};

// Each row runs as a test of its own, so one failing row does not hide the others.
class LookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesTheFilledText) {
    const auto catalogue = TextCatalogue::fromJson(kFixture);
    const auto& c = GetParam();
    EXPECT_EQ(catalogue.lookup(c.key, c.params), c.expected);
}

// A count of 1, as number or as text, picks the _one form; 0 and 2 pick _other. "today.parked"
// with 1 finds parked_one, "{{count}} thought parked", and gives "1 thought parked". Without such
// forms the plain key is used. A placeholder without a value stays in the text, and an inserted
// value is not searched for placeholders again. A missing key, a group, or a path that goes on
// through a text gives back the key as asked, without a plural suffix. An existing empty text
// gives "", not its key.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LookupTest,
    testing::Values(
        LookupCase{"singular", "today.parked", {{"count", 1}}, "1 thought parked"},
        LookupCase{"zeroIsPlural", "today.parked", {{"count", 0}}, "0 thoughts parked"},
        LookupCase{"twoIsPlural", "today.parked", {{"count", 2}}, "2 thoughts parked"},
        LookupCase{"countAsText", "today.parked", {{"count", "1"}}, "1 thought parked"},
        LookupCase{"pluralWithoutForms",
                   "session.continueBody",
                   {{"count", 3}, {"length", "1 h"}},
                   "3 blocks · 1 h"},
        LookupCase{"valueKeptExactly",
                   "focus.breadcrumbHint",
                   {{"keys", "Ctrl+Enter"}},
                   "Ctrl+Enter saves and wraps up."},
        LookupCase{"valueNotExpandedAgain",
                   "focus.breadcrumbHint",
                   {{"keys", "{{keys}}"}},
                   "{{keys}} saves and wraps up."},
        LookupCase{
            "missingValueStays", "tray.running", {{"title", "Book"}}, "Book: {{minutes}} min left"},
        LookupCase{
            "allValues", "tray.running", {{"title", "Book"}, {"minutes", 25}}, "Book: 25 min left"},
        LookupCase{"emptyText", "focus.phase.idle", {}, ""},
        LookupCase{"missingKey", "today.nothing", {}, "today.nothing"},
        LookupCase{"missingGroup", "nowhere.title", {}, "nowhere.title"},
        LookupCase{"groupIsNotAText", "focus.phase", {}, "focus.phase"},
        LookupCase{"pathThroughText", "today.title.more", {}, "today.title.more"},
        LookupCase{"missingPlural", "today.gone", {{"count", 2}}, "today.gone"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FillPlaceholders, LeavesBracesThatAreNotPlaceholders) {
    const TextParams params{{"a", "x"}};
    EXPECT_EQ(fillPlaceholders("{{a}} {{a}}", params), "x x");
    // The first pair of braces is not closed before the next one opens, so it stays as it is and
    // only the inner {{a}} is filled.
    EXPECT_EQ(fillPlaceholders("{{ {{a}}", params), "{{ x");
    // Closing braces without an opening, and an opening without a close, pass through unchanged.
    EXPECT_EQ(fillPlaceholders("}} {{a", params), "}} {{a");
    // An unknown name does not stop the scan: {{b}} is kept and the {{a}} after it is still
    // filled.
    EXPECT_EQ(fillPlaceholders("{{b}}{{a}}", params), "{{b}}x");
}

TEST(TextCatalogue, RejectsTextThatIsNotAJsonObject) {
    EXPECT_THROW(TextCatalogue::fromJson("{ broken"), TextCatalogueError);
    // Valid JSON, but the top level has to be an object, so it fails with the same error type as
    // broken syntax.
    EXPECT_THROW(TextCatalogue::fromJson("[]"), TextCatalogueError);
}

TEST(TextCatalogue, TreeKeepsTheFileOrder) {
    // The keys are deliberately out of alphabetical order. A container that sorts its keys would
    // give "a" first.
    const auto catalogue = TextCatalogue::fromJson(R"({"help": {"topics": {"b": 1, "a": 2}}})");
    const auto& topics = catalogue.tree("help.topics");
    // Stops the test here if the node is something else, because key() only works on iterators of
    // an object.
    ASSERT_TRUE(topics.is_object());
    EXPECT_EQ(topics.begin().key(), "b");
    // A missing path gives a null node instead of an exception, so callers can test for it.
    EXPECT_TRUE(catalogue.tree("help.none").is_null());
}

// Keys the rules and the host ask for; a typo in en.json would otherwise show a raw key.
TEST(EnglishCatalogue, HoldsEveryKeyTheCoreAsksFor) {
    const auto& texts = englishTexts();
    // Plural texts are listed with both suffixes, because code asks for "notify.wrapBody" with a
    // count and either form may be needed.
    std::vector<std::string> keys = {"app.name",
                                     "app.tagline",
                                     "app.loading",
                                     "app.errorTitle",
                                     "app.errorBody",
                                     "app.reload",
                                     "blocks.openFocus",
                                     "blocks.habit",
                                     "blocks.lunch",
                                     "blocks.break",
                                     "blocks.quickTasks",
                                     "blocks.task",
                                     "blocks.kind.work",
                                     "blocks.kind.habit",
                                     "blocks.kind.break",
                                     "blocks.pinned",
                                     "blocks.pinnedAt",
                                     "blocks.done",
                                     "blocks.skipped",
                                     "blocks.now",
                                     "blocks.extra",
                                     "blocks.chooseProject",
                                     "moments.blockDone",
                                     "moments.tiny",
                                     "moments.habitDone",
                                     "moments.checkin",
                                     "moments.dayClosed",
                                     "moments.sessionDone",
                                     "moments.taskDone",
                                     "notify.wrapTitle",
                                     "notify.wrapBody_one",
                                     "notify.wrapBody_other",
                                     "notify.bellTitle",
                                     "notify.bellBody",
                                     "notify.capBody",
                                     "notify.transitionTitle",
                                     "notify.habitBody",
                                     "notify.breakBody",
                                     "notify.dayEndTitle",
                                     "notify.dayEndBody",
                                     "tray.idle",
                                     "tray.running",
                                     "tray.paused",
                                     "tray.bell",
                                     "session.lengthMin",
                                     "session.lengthHours",
                                     "session.lengthHoursMin",
                                     "habits.sentence",
                                     "habits.nudge.missedOnce",
                                     "habits.nudge.freshStart",
                                     "common.minutes_one",
                                     "common.minutes_other"};
    // Each name adds two keys, such as summary.wins.blocks_one and summary.wins.blocks_other.
    for (const char* win :
         {"blocks", "habits", "habitsWithTiny", "tasks", "breadcrumbs", "captured", "flow"}) {
        keys.push_back(std::string("summary.wins.") + win + "_one");
        keys.push_back(std::string("summary.wins.") + win + "_other");
    }
    // This one has no plural forms, so it stays out of the loop above.
    keys.emplace_back("summary.wins.minutes");
    // The keys come from the habit library itself, so a new entry is checked for its four texts
    // without a change here.
    for (const auto& entry : HABIT_LIBRARY) {
        for (const char* field : {"name", "anchor", "full", "tiny"}) {
            keys.push_back(libraryTextKey(entry, field));
        }
    }
    for (const char* sample :
         {"project1", "project1Next", "project1Task1", "project1Task2", "project2", "project2Next",
          "project2Task1", "parking1", "parking2", "task1", "task2"}) {
        keys.push_back(std::string("sample.") + sample);
    }
    for (const auto& key : keys) {
        // EXPECT goes on after a failure, so one run names every missing key.
        EXPECT_TRUE(texts.contains(key)) << key;
    }
}

// These are exact product sentences, so rewording one of them in the catalogue means changing it
// here too. The counts 2 and 1 show that the real texts have a proper pair, "minutes" and
// "minute".
TEST(EnglishCatalogue, GivesTheProductTexts) {
    EXPECT_EQ(t("notify.wrapBody", {{"count", 2}}), "2 minutes left. Where are you leaving off?");
    EXPECT_EQ(t("notify.wrapBody", {{"count", 1}}), "1 minute left. Where are you leaving off?");
    EXPECT_EQ(t("common.minutes", {{"count", 1}}), "1 min");
    EXPECT_EQ(t("library.spiritual.name"), "Spiritual study");
    EXPECT_EQ(t("habits.sentence", {{"anchor", "dinner"}, {"action", "read"}}),
              "After dinner, I will read.");
}

// What a browser tab words for itself stands in for a text that exists and fills the same values:
// a page wording without its twin would show a raw key on the desktop's code path, and one that
// drops a value would show a hotkey nowhere.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex name(R"(\{\{(\w+)\}\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

void expectPageTwins(const nlohmann::ordered_json& node, const std::string& path, int& found) {
    for (const auto& [name, child] : node.items()) {
        if (!child.is_object())
            continue;
        if (name != "page") {
            expectPageTwins(child, path + "." + name, found);
            continue;
        }
        for (const auto& [textName, text] : child.items()) {
            SCOPED_TRACE(path + ".page." + textName);
            ++found;
            ASSERT_TRUE(text.is_string());
            ASSERT_TRUE(node.contains(textName) && node[textName].is_string());
            EXPECT_EQ(placeholders(text.get<std::string>()),
                      placeholders(node[textName].get<std::string>()));
        }
    }
}

TEST(EnglishCatalogue, EveryPageWordingHasItsTwinWithTheSameValues) {
    int found = 0;
    for (const char* section : {"settings", "shortcuts", "parking", "help"})
        expectPageTwins(englishTexts().tree(section), section, found);
    EXPECT_GE(found, 12);
}

} // namespace
} // namespace gw
