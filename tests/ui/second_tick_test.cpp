// The shared second clock: ticks fall just past each whole second of the running timer, every
// follower is served by the same tick, and the clock stops once nobody follows it.
#include "ui/clock/second_tick.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace gw::test {
namespace {

struct TickCase {
    const char* name;
    std::int64_t sinceOrigin;
    std::int64_t untilTick;
};

class UntilNextTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(UntilNextTick, LandsJustPastTheTimersNextWholeSecond) {
    constexpr std::int64_t origin = 1'765'000'000'123;
    EXPECT_EQ(SecondTick::untilNextTick(origin + GetParam().sinceOrigin, origin),
              GetParam().untilTick);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UntilNextTick,
    ::testing::Values(TickCase{"OnTheSecond", 5000, 1002}, TickCase{"JustPast", 5001, 1001},
                      TickCase{"Midway", 5400, 602},
                      // A wake-up just short of the second ticks again as soon as it turns.
                      TickCase{"JustShort", 5999, 3},
                      // A clock set back before the start still ticks on the timer's seconds.
                      TickCase{"BeforeTheOrigin", -300, 302}),
    [](const auto& tested) { return tested.param.name; });

struct Follower : QObject {
    void onTick() { ++ticks; }
    int ticks = 0;
};

TEST(SecondTick, OneTickServesEveryFollowerAndStopsWithTheLast) {
    SecondTick tick;
    Follower pill, disc;
    EXPECT_FALSE(tick.following());
    tick.follow(&pill, &Follower::onTick, 0);
    tick.follow(&disc, &Follower::onTick, 0);
    // Following again does not call twice.
    tick.follow(&disc, &Follower::onTick, 0);
    QSignalSpy ticked(&tick, &SecondTick::ticked);
    ASSERT_TRUE(ticked.wait(3 * SecondTick::kSecondMs));
    EXPECT_EQ(pill.ticks, ticked.count());
    EXPECT_EQ(disc.ticks, ticked.count());

    tick.unfollow(&pill);
    EXPECT_TRUE(tick.follows(&disc));
    EXPECT_FALSE(tick.follows(&pill));
    tick.unfollow(&disc);
    EXPECT_FALSE(tick.following());
    EXPECT_FALSE(ticked.wait(SecondTick::kSecondMs + 200));
}

TEST(SecondTick, AFollowerThatGoesAwayStopsFollowing) {
    SecondTick tick;
    auto follower = std::make_unique<Follower>();
    tick.follow(follower.get(), &Follower::onTick, 0);
    follower.reset();
    EXPECT_FALSE(tick.following());
}

} // namespace
} // namespace gw::test
