// A running or paused block while the wall clock is moved, the machine sleeps, or both: the
// host's ticker measures its loop in real time and the sync layer reads both clocks at each
// tick, so only real time reaches the timer and only a real absence asks the away question.

#include "app/sync_layer.h"
#include "app/ticker_step.h"

#include "store_fixture.h"

namespace gw::test {
namespace {

constexpr std::int64_t HOUR_MS = 60 * MINUTE_MS;

struct ClockCase {
    const char* name;
    bool paused;            // the block stands paused while the clock moves
    std::int64_t wallStep;  // how far the wall clock moved between two ticks
    std::int64_t realStep;  // how much real time passed meanwhile
    std::int64_t shift;     // what the block's instants move by
    std::int64_t awayGapMs; // the away question's gap, 0 when none is asked
};

const ClockCase kClockCases[] = {
    {"SetBackAnHour", false, -HOUR_MS + 1000, 1000, -HOUR_MS, 0},
    {"SetForwardTwoHours", false, 2 * HOUR_MS + 1000, 1000, 2 * HOUR_MS, 0},
    {"TimeServiceCorrection", false, 4000, 1000, 3000, 0},
    // Below a second it is the jitter of reading two clocks: the wall clock is believed.
    {"SlewTooSmallToShow", false, 1400, 1000, 0, 0},
    {"SleepTwentyMinutes", false, 20 * MINUTE_MS, 20 * MINUTE_MS, 0, 20 * MINUTE_MS - 1000},
    {"SleepThenCorrected", false, 20 * MINUTE_MS + 5000, 20 * MINUTE_MS, 5000,
     20 * MINUTE_MS - 1000},
    {"PausedSetBackAnHour", true, -HOUR_MS + 1000, 1000, -HOUR_MS, 0},
    {"PausedSetForward", true, 2 * HOUR_MS + 1000, 1000, 2 * HOUR_MS, 0},
};

class ClockFixture : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        addProject("Alpha");
        store->init();
        sync = std::make_unique<SyncLayer>(
            *store, platform, &player, [](const std::string&) {}, [this] { return clock; });
        sync->setElapsedClock([this] { return real; });
        sync->start();
    }
    void TearDown() override {
        sync.reset();
        StoreTest::TearDown();
    }

    // One step of the host: the ticker reports a wake when its loop was held up in real time,
    // and the sync layer ticks either way.
    void step(std::int64_t wallMs, std::int64_t realMs) {
        std::int64_t previous = real;
        clock += wallMs;
        real += realMs;
        if (const auto gap = detectWake(previous, real)) {
            platform.fireWake(*gap);
        } else {
            sync->syncTick();
        }
    }
    void passReally(std::int64_t ms) { step(ms, ms); }

    std::int64_t elapsedNow() const {
        return viewTimer(state().active->timer, clock, timerConfigFrom(state().settings)).elapsedMs;
    }

    std::int64_t real = 5 * HOUR_MS; // since boot
    std::unique_ptr<SyncLayer> sync;
};

class ClockChange : public ClockFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockChange, TheBlockCountsRealTimeAndOnlyAbsenceAsksWhereYouWere) {
    const ClockCase& c = GetParam();
    store->startSession(120, false);
    ASSERT_TRUE(state().active);
    const std::string id = state().active->block.id;
    const std::int64_t startedAt = *state().active->block.actualStart;
    passReally(10 * MINUTE_MS);
    if (c.paused) {
        store->togglePause();
    }
    const TimerState before = state().active->timer;

    step(c.wallStep, c.realStep);

    const TimerState& timer = state().active->timer;
    EXPECT_EQ(*timer.startedAt, *before.startedAt + c.shift);
    EXPECT_EQ(timer.pausedAt, c.paused ? std::optional(*before.pausedAt + c.shift) : std::nullopt);
    EXPECT_EQ(repos->blocks.getTimer(id), timer);
    EXPECT_EQ(storedBlock(id).actualStart, startedAt + c.shift);
    EXPECT_EQ(state().active->block.actualStart, startedAt + c.shift);
    EXPECT_EQ(state().awayGapMs, c.awayGapMs);
    const std::int64_t residue = c.wallStep - c.realStep - c.shift;
    EXPECT_EQ(elapsedNow(), 10 * MINUTE_MS + (c.paused ? 0 : c.realStep + residue));

    // Three real minutes of pause from here are stored as three minutes, whatever the clock did.
    const std::int64_t pausedBefore = timer.pausedTotalMs;
    if (!c.paused) {
        store->togglePause();
    }
    passReally(3 * MINUTE_MS);
    store->togglePause();
    const std::int64_t pausedFor = state().active->timer.pausedTotalMs - pausedBefore;
    EXPECT_EQ(pausedFor, 3 * MINUTE_MS + (c.paused ? c.realStep + residue : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockChange, ::testing::ValuesIn(kClockCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClockFixture, AClockMovedWithNoBlockRunningWritesNothing) {
    const std::string rows = dump();
    step(-HOUR_MS, 1000);
    step(3 * HOUR_MS, 1000);
    EXPECT_EQ(dump(), rows);
    EXPECT_FALSE(state().active);
}

} // namespace
} // namespace gw::test
