#include "desktop/windows/resume_watch_windows.h"

#include "wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <utility>

#include <windows.h>

namespace gw {
namespace {

void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Only the resume itself is a wake: going to sleep, the user's own resume that follows the
// automatic one, and the other power news are not, or one wake would be told twice.
TEST(ResumeWatch, OnlyTheResumeIsAWake) {
    const std::pair<WPARAM, int> cases[] = {
        {PBT_APMRESUMEAUTOMATIC, 1},   {PBT_APMSUSPEND, 0},         {PBT_APMRESUMESUSPEND, 0},
        {PBT_APMPOWERSTATUSCHANGE, 0}, {PBT_POWERSETTINGCHANGE, 0},
    };
    for (const auto& [event, wakes] : cases) {
        int told = 0;
        ResumeWatch watch([&] { ++told; });
        watch.powerEvent(event);
        settle();
        EXPECT_EQ(told, wakes) << event;
    }
}

// The broadcast as Windows sends it, to the hidden window, reaches the callback on the GUI
// thread; once the watch is gone its window is too.
TEST(ResumeWatch, TheBroadcastReachesTheCallback) {
    int told = 0;
    auto watch = std::make_unique<ResumeWatch>([&] { ++told; });
    if (!watch->window())
        GTEST_SKIP() << "no desktop to make windows on (Wine without a display)";
    const HWND window = static_cast<HWND>(watch->window());
    EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), TRUE);
    ASSERT_TRUE(test::waitFor([&] { return told == 1; }));
    watch.reset();
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
} // namespace gw
