/*
 * Exercises the blocks repository against a real database: whole-row round trips, batch inserts,
 * ordering, soft limits on what an update may change, stored timers and the search for the active
 * block. The fixture makes two day plans first, because a block must name an existing plan, and
 * the second plan shows whether a query strays beyond the first. Tests build blocks in memory with
 * block(), store them with insertMany() and compare what comes back.
 */
#include <gtest/gtest.h>

#include "core/timer.h"
#include "storage_fixture.h"

namespace gw {
namespace {

class BlocksRepositoryTest : public testing::StorageTest {
protected:
    BlocksRepositoryTest() {
        plan = repos.dayPlans.upsert("2024-03-15", "medium", {});
        other = repos.dayPlans.upsert("2024-03-16", "medium", {});
    }

    // Leaves the habit, task, actual times and minutes unset, so a test fills in only those it is
    // about. The planned start follows the sort order (order 2 gives 2000), so both agree unless a
    // test changes one.
    Block block(const std::string& id, const DayPlan& owner, std::int64_t sortOrder,
                const std::string& status = "planned") {
        Block b;
        b.id = id;
        b.createdAt = 100;
        b.updatedAt = 200;
        b.dayPlanId = owner.id;
        b.kind = "work";
        b.projectId = "p1";
        b.label = "tasks";
        b.anchored = true;
        b.plannedStart = 1000 * sortOrder;
        b.plannedMinutes = 25;
        b.sortOrder = sortOrder;
        b.status = status;
        return b;
    }

    static std::vector<std::string> ids(const std::vector<Block>& blocks) {
        std::vector<std::string> out;
        for (const auto& b : blocks) {
            out.push_back(b.id);
        }
        return out;
    }

    DayPlan plan;
    DayPlan other;
};

TEST_F(BlocksRepositoryTest, InsertedBlocksReadBackWhole) {
    // Fills the optional fields that block() leaves empty, so the comparison of whole blocks below
    // would notice a column that is dropped or swapped.
    auto started = block("b1", plan, 0, "done");
    started.habitId = "h1";
    started.taskId = "t1";
    started.actualStart = 5;
    started.actualEnd = 6;
    started.actualMinutes = 1;
    repos.blocks.insertMany({started, block("b2", plan, 1)});
    EXPECT_EQ(repos.blocks.get("b1"), started);
    EXPECT_EQ(repos.blocks.get("unknown"), std::nullopt);
}

TEST_F(BlocksRepositoryTest, InsertManyStoresAllOrNone) {
    // The second block names a plan that does not exist.
    auto dangling = block("b2", plan, 1);
    dangling.dayPlanId = "no-such-plan";
    // The valid block comes first, so it would remain in the plan if the batch were not undone as
    // a whole.
    EXPECT_THROW(repos.blocks.insertMany({block("b1", plan, 0), dangling}), DatabaseError);
    EXPECT_TRUE(repos.blocks.listByPlan(plan.id).empty());
}

TEST_F(BlocksRepositoryTest, ListsAreLiveAndInOrder) {
    // Shares sort order 1 with b1 but starts at 1 rather than 1000, so it must be listed first
    // although it is inserted later.
    auto sameOrderEarlier = block("b0", plan, 1);
    sameOrderEarlier.plannedStart = 1;
    repos.blocks.insertMany({block("b3", plan, 2), block("b1", plan, 1), sameOrderEarlier,
                             block("gone", plan, 0), block("o1", other, 0)});
    repos.blocks.remove("gone");

    EXPECT_EQ(ids(repos.blocks.listByPlan(plan.id)), (std::vector<std::string>{"b0", "b1", "b3"}));
    const auto both = repos.blocks.listByPlans({plan.id, other.id});
    EXPECT_EQ(both.size(), 4u);
    // Blocks of several plans are merged by sort order, not grouped by plan: order 0 belongs to
    // the other plan's o1, and b3 with order 2 comes last.
    EXPECT_EQ(both.front().sortOrder, 0);
    EXPECT_EQ(both.back().id, "b3");
    EXPECT_TRUE(repos.blocks.listByPlans({}).empty());
    // An id is only ever a value, whatever it holds.
    EXPECT_TRUE(repos.blocks.listByPlans({"x') OR 1=1 --"}).empty());
}

TEST_F(BlocksRepositoryTest, RemovePendingLeavesStartedBlocks) {
    repos.blocks.insertMany({block("planned", plan, 0), block("done", plan, 1, "done"),
                             block("active", plan, 2, "active"),
                             block("skipped", plan, 3, "skipped"), block("other", other, 0)});
    // Only the planned block goes. A skipped one stays too, and so does the planned block of the
    // other plan.
    repos.blocks.removePending(plan.id);
    EXPECT_EQ(ids(repos.blocks.listByPlan(plan.id)),
              (std::vector<std::string>{"done", "active", "skipped"}));
    EXPECT_EQ(repos.blocks.listByPlan(other.id).size(), 1u);
}

TEST_F(BlocksRepositoryTest, UpdateMapsBlockFields) {
    repos.blocks.insertMany({block("b1", plan, 0)});
    // Moves the clock on before the update, so the new updatedAt can be told from the 200 the
    // block was stored with.
    advance(1000);
    repos.blocks.update("b1", {{"status", "active"},
                               {"actualStart", clock},
                               {"projectId", nullptr},
                               {"anchored", false},
                               {"dayPlanId", other.id}});
    // A null in the patch clears the project, while the patch's dayPlanId has no effect: an update
    // cannot move a block to another plan.
    const auto b = *repos.blocks.get("b1");
    EXPECT_EQ(b.status, "active");
    EXPECT_EQ(b.actualStart, clock);
    EXPECT_EQ(b.projectId, std::nullopt);
    EXPECT_FALSE(b.anchored);
    EXPECT_EQ(b.dayPlanId, plan.id);
    EXPECT_EQ(b.updatedAt, clock);
}

TEST_F(BlocksRepositoryTest, TimerRoundTripsAndBadTimersReadAsNone) {
    repos.blocks.insertMany({block("b1", plan, 0, "active")});
    EXPECT_EQ(repos.blocks.getTimer("b1"), std::nullopt);

    const auto timer = startTimer(clock, 25);
    repos.blocks.setTimer("b1", timer);
    EXPECT_EQ(repos.blocks.getTimer("b1"), timer);

    // Covers text that is not JSON, an object without the timer's fields, and JSON that is not an
    // object. The block itself must still be readable in each case.
    for (const char* stored : {"{not json", "{}", "[]", "42"}) {
        db.execute("UPDATE blocks SET timer = ? WHERE id = 'b1'", {stored});
        EXPECT_EQ(repos.blocks.getTimer("b1"), std::nullopt) << stored;
        EXPECT_TRUE(repos.blocks.get("b1")) << stored;
    }
    repos.blocks.setTimer("b1", std::nullopt);
    // Clearing a timer stores SQL NULL, not the text "null", which getTimer() alone could not tell
    // apart.
    EXPECT_EQ(db.select("SELECT timer FROM blocks")[0].at("timer"), DbValue{nullptr});
    EXPECT_EQ(repos.blocks.getTimer("unknown"), std::nullopt);
}

TEST_F(BlocksRepositoryTest, FindActiveTakesTheLatestStartedLiveBlock) {
    EXPECT_EQ(repos.blocks.findActive(), std::nullopt);
    // Start times rise from 10 to 40, but 30 is removed and 40 is done, so 20 is the latest that
    // qualifies.
    auto older = block("older", plan, 0, "active");
    older.actualStart = 10;
    auto newer = block("newer", other, 0, "active");
    newer.actualStart = 20;
    auto removed = block("removed", other, 1, "active");
    removed.actualStart = 30;
    auto done = block("done", other, 2, "done");
    done.actualStart = 40;
    repos.blocks.insertMany({older, newer, removed, done});
    repos.blocks.remove("removed");
    EXPECT_EQ(repos.blocks.findActive()->id, "newer");
}

} // namespace
} // namespace gw
