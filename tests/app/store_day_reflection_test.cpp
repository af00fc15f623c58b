/*
 * Tests setting the reflection line of a day by its date, against a database with one plan for
 * yesterday and one for today. Where nothing may change, a dump of the rows before the call is
 * compared with one after it.
 */
#include "store_fixture.h"

namespace gw::test {
namespace {

class DayReflection : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        yesterday = repos->dayPlans.upsert("2024-03-03", "medium", {});
        today = repos->dayPlans.upsert("2024-03-04", "medium", {});
        // The plans were written past the store after init, so only this reload brings today's
        // into the state.
        store->reload();
    }

    DayPlan yesterday, today;
};

TEST_F(DayReflection, PastDayLineAndItsEventAreWrittenTogether) {
    const auto before = events().size();
    store->setDayReflection("2024-03-03", "Slow but steady");

    EXPECT_EQ(repos->dayPlans.get(yesterday.id)->reflection, "Slow but steady");
    ASSERT_EQ(eventTypesFrom(before), std::vector<std::string>{"day_reflected"});
    EXPECT_EQ(lastEvent().payload.at("planId"), yesterday.id);
    // Today's plan in the state is someone else's line and stays as it was.
    EXPECT_EQ(state().plan->reflection, "");
}

TEST_F(DayReflection, TodaysDateAlsoUpdatesThePlanInTheState) {
    store->setDayReflection("2024-03-04", "Good morning");
    EXPECT_EQ(state().plan->reflection, "Good morning");
}

TEST_F(DayReflection, DayWithoutPlanWritesNothing) {
    const std::string before = dump();
    store->setDayReflection("2024-02-01", "Nothing to attach to");
    EXPECT_EQ(dump(), before);
}

TEST_F(DayReflection, FailingEventLeavesTheLineAsItWas) {
    // Refuses just this event's insert, so the dumps match only if the line and its event share
    // one transaction.
    db->execute("CREATE TRIGGER refuse_event BEFORE INSERT ON events WHEN NEW.type = "
                "'day_reflected' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string before = dump();
    EXPECT_THROW(store->setDayReflection("2024-03-03", "Lost?"), std::exception);
    EXPECT_EQ(dump(), before);
}

} // namespace
} // namespace gw::test
