// How long the builder takes for a 12-hour session with many habits: the draft rebuilt after an
// input change, and the re-layout after a hand edit. It prints the times and asserts nothing
// about them (shared machines vary); a frame is about 16 ms.
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/plan/plan_builder.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace gw::test {
namespace {

class PlanTiming : public StoreTest {};

template <typename Body> double averageMs(int rounds, Body body) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        body(i);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

TEST_F(PlanTiming, TwelveHourSessionWithManyHabits) {
    for (int i = 0; i < 8; ++i)
        addProject("Project " + std::to_string(i));
    for (int i = 0; i < 30; ++i) {
        const bool pinned = i % 5 == 0;
        addHabit("Habit " + std::to_string(i), 2 + i % 10,
                 pinned ? std::optional(std::to_string(10 + i / 5) + ":30") : std::nullopt);
    }
    store->init();
    ActionFailures failures;
    PlanBuilder model(failures, [this] { return clock; });
    model.follow(store.get());
    model.setActive(true);
    model.begin(QStringLiteral("720"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(model.focusKnown());

    const double rebuild = averageMs(20, [&](int i) {
        model.setEnergy(i % 2 ? QStringLiteral("high") : QStringLiteral("low"));
    });
    const auto count = model.currentDraft().size();
    const double moved = averageMs(50, [&](int i) {
        model.moveBlock(QString::fromStdString(model.currentDraft().at(3).key), i % 2 ? 1 : -1);
    });
    const double added = averageMs(20, [&](int) { model.addBreak(); });
    std::printf("12-hour draft of %zu blocks: rebuild %.2f ms, re-layout after a move %.2f ms, "
                "after an add %.2f ms\n",
                count, rebuild, moved, added);
    EXPECT_GT(count, 20u);
}

} // namespace
} // namespace gw::test
