// The Plan screen's pure decisions: which face, the starting length, the budget line, and the
// hand edits of a draft with the re-layout after them.
#include "core/dates.h"
#include "core/texts.h"
#include "ui/plan/draft_edits.h"
#include "ui/plan/plan_rules.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(PlanRules, WhichFaceShows) {
    // Without a plan the builder shows whatever the query says. With one, only the exact text "1"
    // asks for it; "0" and "yes" do not.
    const struct {
        bool hasPlan;
        const char* newQuery;
        bool builder;
    } cases[] = {{false, "", true},  {true, "", false},  {true, "1", true},
                 {false, "1", true}, {true, "0", false}, {true, "yes", false}};
    for (const auto& c : cases)
        EXPECT_EQ(showsBuilder(c.hasPlan, c.newQuery), c.builder) << c.hasPlan << c.newQuery;
}

TEST(PlanRules, MinutesFromTheAddressOrTheSetting) {
    // The whole text must be a number, so "90abc" takes the setting of 60. Fractions are rounded,
    // 45.6 to 46, and positive values are held between 10 and 720. Zero, negative and infinite
    // values are not clamped to those ends but take the setting too: "-30" gives 60, not 10.
    const struct {
        const char* query;
        std::int64_t minutes;
    } cases[] = {{"90", 90},  {"", 60},     {"0", 60}, {"abc", 60},     {"90abc", 60},
                 {"-30", 60}, {"45.6", 46}, {"5", 10}, {"100000", 720}, {"inf", 60}};
    for (const auto& c : cases)
        EXPECT_EQ(builderMinutes(c.query, 60), c.minutes) << c.query;
}

TEST(PlanRules, BudgetLineComparesTheDraftWithTheSession) {
    const auto& texts = englishTexts();
    // The line names the difference between both lengths: 105 against 90 is 15 min more, 30
    // against 90 is 1 h less. The flag is true only for the exact fit.
    const struct {
        std::int64_t planned, session;
        BudgetLine line;
    } cases[] = {
        {90, 90, {"Fits your 1 h 30 min exactly.", true}},
        {105,
         90,
         {"15 min more than your 1 h 30 min. That's fine, it just runs a bit longer.", false}},
        {30, 90, {"1 h less than your 1 h 30 min. Room to spare.", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(budgetLine(c.planned, c.session, texts), c.line) << c.planned;
}

TEST(PlanRules, HabitBlockMinutesFallBackToFive) {
    EXPECT_EQ(habitBlockMinutes(12), 12);
    EXPECT_EQ(habitBlockMinutes(0), 5);
}

// A draft from 09:00: work 40, walk 10, work 40, with lunch pinned at 12:00.
class DraftEdits : public ::testing::Test {
protected:
    // All times fall on one fixed date, so they can be compared directly.
    static std::int64_t at(const char* time) { return atClockTime("2024-03-04", time); }
    static KeyedDraft block(const char* key, const char* kind, std::int64_t minutes,
                            const char* start) {
        DraftBlock b;
        b.kind = kind;
        b.plannedMinutes = minutes;
        b.plannedStart = at(start);
        return {key, b};
    }
    // A pinned block carries both the flag and the time it is held to, here equal to its planned
    // start.
    static KeyedDraft lunch() {
        KeyedDraft item = block("lunch", "break", 60, "12:00");
        item.block.anchored = true;
        item.block.anchorAt = at("12:00");
        return item;
    }
    static std::vector<std::string> keys(const Draft& draft) {
        std::vector<std::string> out;
        for (const auto& item : draft)
            out.push_back(item.key);
        return out;
    }
    // GoogleTest builds a new fixture object for each test, so a test may edit this draft without
    // affecting the others.
    Draft draft{block("a", "work", 40, "09:00"), block("walk", "habit", 10, "09:40"),
                block("b", "work", 40, "09:50"), lunch()};
};

TEST_F(DraftEdits, MovesStayWithinTheUnpinnedBlocks) {
    // Refused moves return false and leave the order alone: past either end, a pinned block, an
    // unknown key, or a step other than one place. The step of 2 for "a" is refused although "b"
    // stands there.
    const struct {
        const char* key;
        int step;
        bool moved;
        std::vector<std::string> order;
    } cases[] = {
        {"a", -1, false, {"a", "walk", "b", "lunch"}},
        {"b", 1, false, {"a", "walk", "b", "lunch"}},
        {"lunch", -1, false, {"a", "walk", "b", "lunch"}},
        {"walk", -1, true, {"walk", "a", "b", "lunch"}},
        {"walk", 1, true, {"a", "b", "walk", "lunch"}},
        {"missing", 1, false, {"a", "walk", "b", "lunch"}},
        {"a", 2, false, {"a", "walk", "b", "lunch"}},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, so its expected order does not depend on the cases before
        // it.
        Draft edited = draft;
        EXPECT_EQ(moveWithinUnpinned(edited, c.key, c.step), c.moved) << c.key << c.step;
        EXPECT_EQ(keys(edited), c.order) << c.key << c.step;
    }
}

TEST_F(DraftEdits, PinnedNeighboursAreSkippedOver) {
    Draft withLunchBetween{block("a", "work", 40, "11:00"), lunch(),
                           block("b", "work", 40, "13:00")};
    // The two work blocks trade places and lunch keeps its position in the list between them.
    ASSERT_TRUE(moveWithinUnpinned(withLunchBetween, "b", -1));
    EXPECT_EQ(keys(withLunchBetween), (std::vector<std::string>{"b", "lunch", "a"}));
}

TEST_F(DraftEdits, RelayoutFollowsTheListAndKeepsPinnedTimes) {
    ASSERT_TRUE(moveWithinUnpinned(draft, "walk", -1));
    // The layout starts at the draft's earliest time, 09:00, and not at the 09:40 that "walk" had
    // before it moved to the front. From there, 10 minutes lead to 09:10 and 40 more to 09:50. The
    // last argument is the least work, in minutes, worth keeping before a pinned block.
    const Draft laid = relaidOut(draft, at("08:00"), std::nullopt, 15);
    EXPECT_EQ(keys(laid), (std::vector<std::string>{"walk", "a", "b", "lunch"}));
    EXPECT_EQ(laid[0].block.plannedStart, at("09:00"));
    EXPECT_EQ(laid[1].block.plannedStart, at("09:10"));
    EXPECT_EQ(laid[2].block.plannedStart, at("09:50"));
    EXPECT_EQ(laid[3].block.plannedStart, at("12:00"));
}

TEST_F(DraftEdits, RelayoutStartsNoEarlierThanNow) {
    const Draft laid = relaidOut(draft, at("09:30"), std::nullopt, 15);
    EXPECT_EQ(laid.front().block.plannedStart, at("09:30"));
    // From 11:00 the second work block meets lunch with 10 minutes left: cut to end at it when
    // that is enough work, else lunch goes first.
    const Draft cut = relaidOut(draft, at("11:00"), std::nullopt, 10);
    // "a" runs from 11:00 to 11:40 and "walk" to 11:50, which leaves 10 minutes before lunch. A
    // minimum of 10 accepts that and cuts "b" from 40 to 10; a minimum of 15 does not, so "b"
    // waits until lunch ends at 13:00.
    EXPECT_EQ(keys(cut), (std::vector<std::string>{"a", "walk", "b", "lunch"}));
    EXPECT_EQ(cut[2].block.plannedMinutes, 10);
    const Draft after = relaidOut(draft, at("11:00"), std::nullopt, 15);
    EXPECT_EQ(keys(after), (std::vector<std::string>{"a", "walk", "lunch", "b"}));
    EXPECT_EQ(after[3].block.plannedStart, at("13:00"));
}

TEST_F(DraftEdits, ANewBlockJoinsTheEndWithoutPullingTheStart) {
    // No planned start is set on the new block, and the layout must still keep the 09:00 of the
    // others instead of taking 08:00 or the fallback 08:30. The new block follows "b" at 10:30, so
    // it comes out ahead of lunch although it was added after it.
    DraftBlock added;
    added.kind = "break";
    added.plannedMinutes = 5;
    draft.push_back({"new", added});
    const Draft laid = relaidOut(draft, at("08:00"), at("08:30"), 15);
    EXPECT_EQ(laid.front().block.plannedStart, at("09:00"));
    EXPECT_EQ(keys(laid), (std::vector<std::string>{"a", "walk", "b", "new", "lunch"}));
    // Into an empty draft, a block starts at the fallback start.
    const Draft alone = relaidOut({{"new", added}}, at("08:00"), at("08:30"), 15);
    EXPECT_EQ(alone.front().block.plannedStart, at("08:30"));
}

TEST_F(DraftEdits, EndsWithWorkLooksAtTheLastUnpinnedBlock) {
    // Lunch is last in the list but pinned, so "b" decides. With "b" gone, "walk" is the last
    // unpinned block and the answer changes. A second removal finds no such key and returns false.
    EXPECT_TRUE(endsWithWork(draft));
    ASSERT_TRUE(removeFromDraft(draft, "b"));
    EXPECT_FALSE(endsWithWork(draft));
    EXPECT_FALSE(removeFromDraft(draft, "b"));
    EXPECT_FALSE(endsWithWork({}));
}

} // namespace
} // namespace gw
