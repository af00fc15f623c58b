// What Today chooses: the main card and its texts for each situation, and the link to the
// tasks it does not show.
#include "core/texts.h"
#include "ui/today/today_rules.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Calls the rules behind Today directly with hand-made values, with no store or model involved.
// Each CardCase pairs a situation with the full card expected from it, and the parameterised test
// runs chooseMainCard once per case. The expected strings are the finished English wording, so
// editing those texts means editing the cases too. Plain tests cover the start-with flag, the
// greeting key by hour and the text of the tasks link.
struct CardCase {
    const char* name;
    TodaySituation situation;
    MainCardKind kind;
    const char* heading;
    const char* body;
    const char* startLabel;
};

class MainCardChoice : public ::testing::TestWithParam<CardCase> {};

TEST_P(MainCardChoice, PicksOneCardWithItsTexts) {
    const CardCase& c = GetParam();
    // The cases fix an order of precedence. An active block wins, then a live session with a next
    // block. Without a live session, a waiting block gives the welcome back card, and a plan with
    // nothing left gives the session done card. Last night's pick only matters when there is no
    // plan.
    const MainCard card = chooseMainCard(c.situation, englishTexts());
    EXPECT_EQ(card.kind, c.kind);
    // For the in-progress and next-up cards the expected heading, body and start label are empty,
    // so text turning up there fails the case.
    EXPECT_EQ(card.heading, c.heading);
    EXPECT_EQ(card.body, c.body);
    EXPECT_EQ(card.startLabel, c.startLabel);
}

// (active, live, next block, plan, start-with, waiting)
INSTANTIATE_TEST_SUITE_P(
    Situations, MainCardChoice,
    ::testing::Values(
        CardCase{"runningBlockWinsOverEverything",
                 {true, true, true, true, "Thesis", 3},
                 MainCardKind::InProgress,
                 "",
                 "",
                 ""},
        CardCase{"liveSessionWithANextBlock",
                 {false, true, true, true, std::nullopt, 2},
                 MainCardKind::NextUp,
                 "",
                 "",
                 ""},
        CardCase{"liveSessionWithNothingLeft",
                 {false, true, false, true, std::nullopt, 0},
                 MainCardKind::Ready,
                 "Session done. Lovely work.",
                 "Start another session whenever you're ready, or call it a day.",
                 "Start another session"},
        CardCase{"staleSessionWithOneBlockWaiting",
                 {false, false, true, true, "Thesis", 1},
                 MainCardKind::Ready,
                 "Welcome back.",
                 "1 block is still waiting from earlier. Pick up where you left off, or start "
                 "fresh.",
                 "Start a session"},
        CardCase{"staleSessionWithBlocksWaiting",
                 {false, false, true, true, std::nullopt, 4},
                 MainCardKind::Ready,
                 "Welcome back.",
                 "4 blocks are still waiting from earlier. Pick up where you left off, or start "
                 "fresh.",
                 "Start a session"},
        CardCase{"planDoneBeatsLastNightsPick",
                 {false, false, false, true, "Thesis", 0},
                 MainCardKind::Ready,
                 "Session done. Lovely work.",
                 "Start another session whenever you're ready, or call it a day.",
                 "Start another session"},
        CardCase{"noPlanWithLastNightsPick",
                 {false, false, false, false, "Thesis", 0},
                 MainCardKind::Ready,
                 "Ready when you are.",
                 "Last night you picked Thesis to start with. Here's where you left off.",
                 "Start a session"},
        CardCase{"noPlanNoPick",
                 {false, false, false, false, std::nullopt, 0},
                 MainCardKind::Ready,
                 "Ready when you are.",
                 "Pick how long you have. The app lays out work, tasks and habits to fit.",
                 "Start a session"}),
    [](const ::testing::TestParamInfo<CardCase>& tested) {
        // GoogleTest puts this into the test's name, so each case name must be unique and made of
        // letters, digits or underscores, without spaces.
        return std::string(tested.param.name);
    });

TEST(MainCardChoice, OnlyTheNoPlanCardShowsLastNightsPick) {
    const auto& texts = englishTexts();
    // The pick is "Thesis" in all three calls, so the flag turns on the rest of the situation: a
    // finished plan or a stale session hides it.
    EXPECT_TRUE(chooseMainCard({false, false, false, false, "Thesis", 0}, texts).showsStartWith);
    EXPECT_FALSE(chooseMainCard({false, false, false, true, "Thesis", 0}, texts).showsStartWith);
    EXPECT_FALSE(chooseMainCard({false, false, true, true, "Thesis", 1}, texts).showsStartWith);
}

TEST(Greeting, KeyByHourAroundEachBoundary) {
    // Hours are tested in pairs around each switch, such as 17 for the afternoon and 18 for the
    // evening. Hours 23 and 0 share the night key across midnight.
    const std::pair<int, const char*> cases[] = {
        {0, "greeting.night"},    {4, "greeting.night"},      {5, "greeting.morning"},
        {11, "greeting.morning"}, {12, "greeting.afternoon"}, {17, "greeting.afternoon"},
        {18, "greeting.evening"}, {22, "greeting.evening"},   {23, "greeting.night"}};
    for (const auto& [hour, key] : cases)
        EXPECT_EQ(greetingKey(hour), key) << hour;
}

// The tasks are default-built because only the size of each group matters to the link.
TaskGroups groupsOf(std::size_t today, std::size_t soon, std::size_t later) {
    return {std::vector<Task>(today), std::vector<Task>(soon), std::vector<Task>(later)};
}

TEST(TasksLink, CountsWhatTodayDoesNotShow) {
    struct Case {
        TaskGroups groups;
        const char* text;
    };
    // Up to three of today's tasks are shown, and everything else is counted. With 5, 2 and 3
    // tasks, two of today's are left over, and 2 + 2 + 3 gives "7 more". Tasks for soon or later
    // do not fill free places: 2, 1 and 0 still gives "1 more".
    const Case cases[] = {
        {groupsOf(0, 0, 0), "All tasks"}, {groupsOf(3, 0, 0), "All tasks"},
        {groupsOf(4, 0, 0), "1 more"},    {groupsOf(2, 1, 0), "1 more"},
        {groupsOf(5, 2, 3), "7 more"},    {groupsOf(0, 0, 4), "4 more"},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure prints the three group sizes instead.
        EXPECT_EQ(tasksLinkText(c.groups, englishTexts()), c.text)
            << c.groups.today.size() << "/" << c.groups.soon.size() << "/" << c.groups.later.size();
    }
}

} // namespace
} // namespace gw
