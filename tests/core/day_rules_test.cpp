/*
 * Checks the rules that drive a work session and a day: whether a session is still live, its end
 * and totals, parsing and formatting of lengths, clock arithmetic, project suggestions and the
 * state left by closing a day. Each test builds plain in-memory values and passes the current time
 * or date in as an argument. The clock times are read in the zone that the fixture fixes first.
 * Small builders supply defaults that the expected figures rely on, so changing a default changes
 * sums further down.
 */
#include "core/day_rules.h"
#include "core/session_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixtures.h"

namespace gw {
namespace {

using testing::at;

// The leading :: matters: inside gw, plain testing names the project's own helper namespace, the
// one at() comes from. The time zone is set once, before the first test of the suite, so clock
// times don't depend on the machine's zone.
class DayRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::useFixedTimeZone(); }
};

// Gives a work block of 40 planned minutes without an actual start. pendingMinutes() is checked
// against that 40, so a new default here needs new sums there.
Block blockWith(std::string status, std::optional<std::int64_t> actualEnd = std::nullopt) {
    Block block;
    block.kind = "work";
    block.status = std::move(status);
    block.actualEnd = actualEnd;
    block.plannedMinutes = 40;
    return block;
}

// The gap is counted from the last block's end, or from the session start while no end is known,
// and the limit itself still counts. With a start at 09:00 and a gap of 30, 09:30 is live and
// 09:31 is not.
TEST_F(DayRulesTest, SessionStaysLiveWithinTheGap) {
    DayPlan plan;
    plan.sessionStartedAt = at("09:00");
    const std::vector<Block> waiting = {blockWith("done", std::nullopt), blockWith("planned")};
    EXPECT_TRUE(isSessionLive(waiting, plan, at("09:20"), 30));
    EXPECT_TRUE(isSessionLive(waiting, plan, at("09:30"), 30));
    EXPECT_FALSE(isSessionLive(waiting, plan, at("09:31"), 30));

    // An end at 10:00 moves the limit on to 10:30, although the session began at 09:00.
    const std::vector<Block> endedLater = {blockWith("done", at("10:00")), blockWith("planned")};
    EXPECT_TRUE(isSessionLive(endedLater, plan, at("10:30"), 30));

    // A running block keeps the session live however long it takes: 18:00 is nine hours after the
    // start.
    const std::vector<Block> running = {blockWith("active"), blockWith("planned")};
    EXPECT_TRUE(isSessionLive(running, plan, at("18:00"), 30));

    // One minute after the last end is well within the gap, but with no planned or active block
    // left the session is over.
    const std::vector<Block> nothingLeft = {blockWith("done", at("09:40"))};
    EXPECT_FALSE(isSessionLive(nothingLeft, plan, at("09:41"), 30));

    Block deletedActive = blockWith("active");
    deletedActive.deletedAt = 1;
    EXPECT_FALSE(isSessionLive({deletedActive}, plan, at("09:01"), 30));
}

// An end time needs both a start and a length, so either one missing gives nullopt; 09:00 plus 90
// minutes is 10:30.
TEST_F(DayRulesTest, SessionFigures) {
    DayPlan plan;
    EXPECT_EQ(sessionEndsAt(plan), std::nullopt);
    plan.sessionStartedAt = at("09:00");
    EXPECT_EQ(sessionEndsAt(plan), std::nullopt);
    plan.sessionMinutes = 90;
    EXPECT_EQ(sessionEndsAt(plan), at("10:30"));

    Block before = blockWith("done");
    before.actualStart = at("08:00");
    before.actualMinutes = 30;
    // Starts exactly when the session does, which still counts. The block from 08:00 is too early,
    // and the skipped and habit copies keep the same 42 minutes to show that status and kind rule
    // them out.
    Block inside = blockWith("done");
    inside.actualStart = at("09:00");
    inside.actualMinutes = 42;
    Block skipped = inside;
    skipped.status = "skipped";
    Block habit = inside;
    habit.kind = "habit";
    Block pending = blockWith("planned");
    pending.plannedMinutes = 25;
    Block deletedPending = pending;
    deletedPending.deletedAt = 1;
    const std::vector<Block> blocks = {
        before, inside, skipped, habit, pending, deletedPending, blockWith("planned")};
    EXPECT_EQ(sessionFocusMinutes(blocks, plan), 42);
    // 25 from the pending block plus the default 40 from the last one. The done and skipped blocks
    // also carry planned minutes but add nothing, nor does the deleted copy.
    EXPECT_EQ(pendingMinutes(blocks), 65);
}

// A bare number means minutes, h:mm takes one or two minute digits up to 59, and hours may have a
// fraction after a point or a comma. Once hours carry a unit, the minutes need one too, so 1h30m
// would do but 1h30 is refused. Text that doesn't fit as a whole gives nullopt, not a partial
// value.
TEST_F(DayRulesTest, ParseSessionLength) {
    // Fractions are rounded to whole minutes: 0.01 h is 0.6 minutes and becomes 1. Unicode blanks
    // count as spaces, but a lone A0 byte is not valid UTF-8 and fails. Huge numbers stop at a
    // ceiling of 10^12, which also holds after minutes are added, so nothing overflows. Zero
    // parses as 0, because the allowed range is clampSessionMinutes()'s concern.
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases = {
        {"45", 45},
        {" 50 ", 50},
        {"1:05", 65},
        {"1:5", 65},
        {"0:45", 45},
        {"1:60", std::nullopt},
        {"1:075", std::nullopt},
        {"1.25 h", 75},
        {"1,5h", 90},
        {"2hours", 120},
        {"2 HRS", 120},
        {"1hr", 60},
        {"1 hour", 60},
        {"2h15m", 135},
        {"1h 30 min", 90},
        {"1h30minutes", 90},
        {"90min", 90},
        {"90 Minutes", 90},
        {"5m", 5},
        {"0.01h", 1},
        {"1h30", std::nullopt},
        {"1.h", std::nullopt},
        {".5h", std::nullopt},
        {"h", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1\u00A0h", 60},
        {"1\u202Fh\u00A030\u202Fmin", 90},
        {"\u300045\t\u2003", 45},
        {"\u00A0\u202F", std::nullopt},
        {"1\xA0h", std::nullopt},
        {"-5", std::nullopt},
        {"1:", std::nullopt},
        {":30", std::nullopt},
        {"90mins", std::nullopt},
        {"1h30s", std::nullopt},
        {"1hm", std::nullopt},
        {"1h 2h", std::nullopt},
        {"0", 0},
        {"99999999999999999999999", 1'000'000'000'000},
        {"99999999999999999999999h", 1'000'000'000'000},
        {"99999999999999999999999:03", 1'000'000'000'000},
        {"99999999999999999999999h5m", 1'000'000'000'000},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseSessionLength(text), expected) << '"' << text << '"';
    }
}

// Clamping keeps lengths within 10 to 720 and rounds halves up. The value 1e300 doesn't fit an
// integer, so it has to be limited before it is converted.
TEST_F(DayRulesTest, ClampAndFormatSessionLength) {
    EXPECT_EQ(clampSessionMinutes(5), 10);
    EXPECT_EQ(clampSessionMinutes(1000), 720);
    EXPECT_EQ(clampSessionMinutes(44.5), 45);
    EXPECT_EQ(clampSessionMinutes(1e300), 720);

    const auto& texts = englishTexts();
    EXPECT_EQ(formatSessionLength(45, texts), "45 min");
    EXPECT_EQ(formatSessionLength(120, texts), "2 h");
    EXPECT_EQ(formatSessionLength(90, texts), "1 h 30 min");
    EXPECT_EQ(formatSessionLength(-3, texts), "0 min");
    // Rounding comes before the split into hours and minutes: 59.6 becomes 60 and so reads as one
    // hour, not as 60 min.
    EXPECT_EQ(formatSessionLength(59.6, texts), "1 h");
}

// The answer is the next time the clock shows that time, so 22:00 to 01:00 crosses midnight and
// gives 180. With just 30 seconds left, the target counts as reached and the result is a full day,
// 1440.
TEST_F(DayRulesTest, MinutesUntilAClockTime) {
    EXPECT_EQ(minutesUntil(at("16:59") + 30 * SECOND_MS, "17:00"), 1440);
    EXPECT_EQ(minutesUntil(at("16:59"), "17:00"), 1);
    EXPECT_EQ(minutesUntil(at("09:00"), "17:30"), 510);
    EXPECT_EQ(minutesUntil(at("22:00"), "01:00"), 180);
}

// Adds the length, 60 minutes unless given, then rounds up to a quarter hour. From 09:01 that is
// 10:01 and then 10:15; from 09:50 with 30 it is 10:20 and then 10:30. A result already on a
// quarter stays, and 23:50 wraps past midnight.
TEST_F(DayRulesTest, DefaultUntilTimeIsOnAQuarterHour) {
    EXPECT_EQ(defaultUntilTime(at("09:00")), "10:00");
    EXPECT_EQ(defaultUntilTime(at("09:01")), "10:15");
    EXPECT_EQ(defaultUntilTime(at("09:14") + 1), "10:15");
    EXPECT_EQ(defaultUntilTime(at("09:50"), 30), "10:30");
    EXPECT_EQ(defaultUntilTime(at("23:50")), "01:00");
}

Project project(std::string id, std::int64_t sortOrder, double weight = 1) {
    Project p;
    p.id = std::move(id);
    p.sortOrder = sortOrder;
    p.rotationWeight = weight;
    return p;
}

// Projects are ranked by days since last worked, capped at 7, times their weight. Ties follow
// sortOrder, turned by the day of the year.
TEST_F(DayRulesTest, SuggestFocusProjects) {
    Project archived = project("archived", 0);
    archived.status = "archived";
    Project deleted = project("deleted", 0);
    deleted.deletedAt = 1;
    // Archived and deleted projects must leave the list before the turn is worked out: with two
    // projects left, day 2 starts at A again.
    const std::vector<Project> twoNew = {project("B", 2), archived, deleted, project("A", 1)};
    // 2024-01-01 is day 0 of its year, 2024-01-02 day 1: the tie-break turns daily.
    EXPECT_EQ(suggestFocusProjects(twoNew, {}, "2024-01-01", 2),
              (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(suggestFocusProjects(twoNew, {}, "2024-01-02", 2),
              (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(suggestFocusProjects(twoNew, {}, "2024-01-03", 1), (std::vector<std::string>{"A"}));

    const std::vector<Project> weighted = {project("A", 0, 1), project("B", 1, 2),
                                           project("C", 2, 1), project("D", 3, 0)};
    // X has a date but is no project in the list, so it must not appear in the result. D, with
    // weight 0, is ranked last but not dropped.
    const LastWorked lastWorked = {
        {"A", "2024-05-13"}, {"B", "2024-05-12"}, {"C", "2024-04-01"}, {"X", "2024-05-01"}};
    // Scores: A 1×1, B 2×2, C 1×7 (capped), D 0 (never worked, but weight 0).
    EXPECT_EQ(suggestFocusProjects(weighted, lastWorked, "2024-05-14", 4),
              (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_TRUE(suggestFocusProjects(weighted, lastWorked, "2024-05-14", 0).empty());
    EXPECT_TRUE(suggestFocusProjects({}, {}, "2024-05-14", 2).empty());
}

// The wanted project goes to the front, is not repeated if already listed, and the list is then
// cut to the limit. Even a limit of 0 keeps it. An archived, unknown or absent choice leaves the
// ids untouched.
TEST_F(DayRulesTest, PreferStartWith) {
    Project archived = project("Z", 3);
    archived.status = "archived";
    const std::vector<Project> projects = {project("A", 0), project("B", 1), project("C", 2),
                                           archived};
    const std::vector<std::string> ids = {"A", "B"};
    EXPECT_EQ(preferStartWith(ids, "C", projects, 2), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(preferStartWith(ids, "B", projects, 2), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(preferStartWith(ids, "C", projects, 0), (std::vector<std::string>{"C"}));
    EXPECT_EQ(preferStartWith(ids, "Z", projects, 2), ids);
    EXPECT_EQ(preferStartWith(ids, "missing", projects, 2), ids);
    EXPECT_EQ(preferStartWith(ids, std::nullopt, projects, 2), ids);
}

// A day is closed when a day_closed event carries it as date. The project to start with comes from
// the latest event that names the day as tomorrow, so one query reads two different events.
TEST_F(DayRulesTest, DayCloseState) {
    const auto closed = [](std::int64_t at, nlohmann::json payload) {
        return EventRecord{"", "day_closed", std::move(payload), at};
    };
    // Newest first here, oldest first in the second list, so the time must decide and not the
    // position: B at 2 beats A at 1. The block_done event has a matching date but the wrong type.
    const std::vector<EventRecord> events = {
        closed(3, {{"date", "2024-05-14"}, {"tomorrow", "2024-05-15"}}),
        closed(2, {{"date", "2024-05-13"}, {"tomorrow", "2024-05-14"}, {"projectId", "B"}}),
        closed(1, {{"date", "2024-05-13"}, {"tomorrow", "2024-05-14"}, {"projectId", "A"}}),
        EventRecord{"", "block_done", {{"date", "2024-05-14"}}, 4},
    };
    EXPECT_EQ(dayCloseState(events, "2024-05-14"), (DayCloseState{true, "B"}));
    EXPECT_EQ(dayCloseState(events, "2024-05-15"), (DayCloseState{false, std::nullopt}));

    // The later event has a null project and so withdraws the earlier choice of A. The array
    // payload has no keys to look up and must be passed over without throwing.
    const std::vector<EventRecord> laterWithout = {
        closed(1, {{"tomorrow", "2024-05-14"}, {"projectId", "A"}}),
        closed(2, {{"tomorrow", "2024-05-14"}, {"projectId", nullptr}}),
        closed(3, nlohmann::json::array()),
    };
    EXPECT_EQ(dayCloseState(laterWithout, "2024-05-14"), (DayCloseState{false, std::nullopt}));
}

} // namespace
} // namespace gw
