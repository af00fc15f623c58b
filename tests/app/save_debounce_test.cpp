#include "app/save_debounce.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// The host's timer, run by hand: fires at the due time it was last set to, and saves when the
// debounce says so.
struct TimedSaves {
    SaveDebounce debounce;
    int saves = 0;

    void runUntil(std::int64_t end) {
        while (const auto due = debounce.dueAt()) {
            if (*due > end)
                return;
            if (debounce.take(*due))
                ++saves;
        }
    }
};

TEST(SaveDebounce, ABurstOfWritesIsOneSaveAfterTheLastWrite) {
    TimedSaves page;
    for (int i = 0; i < 10; ++i)
        page.debounce.wrote(1000 + 10 * i); // ten writes within 100 ms
    EXPECT_EQ(page.debounce.dueAt(), 1090 + SAVE_DEBOUNCE_MS);
    page.runUntil(1090 + SAVE_DEBOUNCE_MS - 1);
    EXPECT_EQ(page.saves, 0);
    page.runUntil(10'000);
    EXPECT_EQ(page.saves, 1);
    EXPECT_EQ(page.debounce.dueAt(), std::nullopt);
}

TEST(SaveDebounce, AWriteAfterTheQuietIsSavedAgain) {
    TimedSaves page;
    page.debounce.wrote(0);
    page.runUntil(1000);
    page.debounce.wrote(2000);
    page.runUntil(5000);
    EXPECT_EQ(page.saves, 2);
}

// A timer set for the first write that fires after a later one moved the save finds it not due.
TEST(SaveDebounce, AnEarlierTimerDoesNotSaveAheadOfTheLatestWrite) {
    SaveDebounce debounce;
    debounce.wrote(0);
    debounce.wrote(200);
    EXPECT_FALSE(debounce.take(SAVE_DEBOUNCE_MS));
    EXPECT_TRUE(debounce.take(200 + SAVE_DEBOUNCE_MS));
    EXPECT_FALSE(debounce.take(10'000));
}

TEST(SaveDebounce, LeavingThePageSavesOnlyWhatWaits) {
    SaveDebounce debounce;
    EXPECT_FALSE(debounce.takeAnyPending());
    debounce.wrote(0);
    EXPECT_TRUE(debounce.takeAnyPending());
    EXPECT_FALSE(debounce.takeAnyPending());
    EXPECT_FALSE(debounce.take(10'000));
}

} // namespace
} // namespace gw
