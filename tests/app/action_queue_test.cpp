// Store actions while another program holds the file's write lock: each try gives up at once,
// the queue tries again from the event loop (here a list the test runs by hand), and the action
// goes through whole once the lock is freed, or fails whole with the database's message.

#include "app/action_queue.h"

#include "store_fixture.h"

#include <deque>

namespace gw::test {
namespace {

class ActionQueueTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        addProject("Alpha");
        store->init();
        store->startSession(120, false);
        ASSERT_TRUE(state().active);
        db->setBusyTimeout(ActionQueue::kBusySliceMs);
        store->actions().setDefer([this](std::int64_t delayMs, std::function<void()> run) {
            EXPECT_EQ(delayMs, ActionQueue::kRetryEveryMs);
            deferred.push_back(std::move(run));
        });
    }
    void TearDown() override {
        holder.reset();
        StoreTest::TearDown();
    }

    void lock() {
        holder = std::make_unique<Database>(path);
        holder->execute("BEGIN EXCLUSIVE");
    }
    void unlock() {
        holder->execute("COMMIT");
        holder.reset();
    }
    // Runs the retries the event loop would run, at most `count`; returns how many ran.
    int runDeferred(int count = 1000) {
        int ran = 0;
        while (ran < count && !deferred.empty()) {
            auto run = std::move(deferred.front());
            deferred.pop_front();
            run();
            ++ran;
        }
        return ran;
    }
    // Queues an action that records how it settled under `name`.
    void queue(const std::string& name, std::function<void()> action) {
        store->actions().run(std::move(action), [this, name](const auto& error) {
            settled.push_back(name + (error ? ": " + error->text : ""));
        });
    }
    void queuePause() {
        queue("pause", [this] { store->togglePause(); });
    }

    std::unique_ptr<Database> holder;
    std::deque<std::function<void()>> deferred;
    std::vector<std::string> settled;
};

struct LockCase {
    const char* name;
    int freedAfterTries; // 0: never
    std::vector<std::string> settled;
};

class LockedFile : public ActionQueueTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedFile, AnActionGoesThroughWholeOnceFreedOrFailsWholeInTime) {
    const LockCase& c = GetParam();
    const TimerState before = state().active->timer;
    const std::size_t eventsBefore = events().size();
    lock();
    const std::string lockedRows = dump();

    queuePause();
    int tries = 1;
    while (!deferred.empty()) {
        EXPECT_TRUE(settled.empty());
        EXPECT_EQ(state().active->timer, before);
        EXPECT_TRUE(store->actions().waiting());
        if (tries == c.freedAfterTries) {
            unlock();
        } else {
            EXPECT_EQ(dump(), lockedRows);
        }
        tries += runDeferred(1);
    }

    EXPECT_FALSE(store->actions().waiting());
    EXPECT_EQ(settled, c.settled);
    EXPECT_EQ(tries, c.freedAfterTries ? c.freedAfterTries + 1 : ActionQueue::kTries);
    if (c.freedAfterTries) {
        EXPECT_EQ(state().active->timer.status, TimerStatus::Paused);
        EXPECT_EQ(eventTypesFrom(eventsBefore), std::vector<std::string>{"block_paused"});
    } else {
        EXPECT_EQ(state().active->timer, before);
        unlock();
        EXPECT_EQ(dump(), lockedRows);
    }
}

const LockCase kLockCases[] = {
    {"FreedAtTheFirstRetry", 1, {"pause"}},
    {"FreedLater", 12, {"pause"}},
    {"FreedAtTheLastTry", ActionQueue::kTries - 1, {"pause"}},
    {"NeverFreed", 0, {"pause: database is locked"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LockedFile, ::testing::ValuesIn(kLockCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ActionQueueTest, ActionsAskedForMeanwhileWaitTheirTurnAndNoneOvertakes) {
    const std::size_t eventsBefore = events().size();
    lock();
    queuePause();
    queue("extend", [this] { store->extend(); });
    // A caller that needs its answer at once is refused rather than run ahead of the pause;
    // actions that touch no file still run.
    EXPECT_THROW(store->createTask(task("Renew passport")), DatabaseError);
    EXPECT_NO_THROW(store->openSessionPrompt());
    EXPECT_TRUE(settled.empty());

    unlock();
    runDeferred();
    EXPECT_EQ(settled, (std::vector<std::string>{"pause", "extend"}));
    EXPECT_EQ(eventTypesFrom(eventsBefore),
              (std::vector<std::string>{"block_paused", "block_extended"}));
    EXPECT_NO_THROW(store->createTask(task("Renew passport")));
}

TEST_F(ActionQueueTest, OnlyABusyFileIsTriedAgain) {
    queue("refused", [] { throw std::runtime_error("refused"); });
    queuePause();
    EXPECT_TRUE(deferred.empty());
    EXPECT_EQ(settled, (std::vector<std::string>{"refused: refused", "pause"}));

    // Without an event loop to try again from, a locked action fails at once.
    store->actions().setDefer(nullptr);
    lock();
    queuePause();
    EXPECT_EQ(settled.back(), "pause: database is locked");
    EXPECT_FALSE(store->actions().waiting());
}

TEST_F(ActionQueueTest, ARetryOutlivingItsStoreDoesNothing) {
    lock();
    queuePause();
    ASSERT_EQ(deferred.size(), 1u);
    store.reset();
    unlock();
    EXPECT_EQ(runDeferred(), 1);
    EXPECT_TRUE(settled.empty());
}

} // namespace
} // namespace gw::test
