#include "desktop/window_hints.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <windows.h>

namespace gw {
namespace {

std::uint32_t nameOf(HWND window) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

HWND makeWindow(const wchar_t* title) {
    return CreateWindowExW(0, L"STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                           nullptr, nullptr, nullptr, nullptr);
}

// The keyboard goes back to the window that had it before the capture window took it, named the
// way the foreground is reported; a window that has gone since, or none, is passed over.
TEST(WindowsWindowHints, TheForegroundGoesBackToTheWindowNamed) {
    HWND before = makeWindow(L"another program");
    if (!before)
        GTEST_SKIP() << "no desktop to make windows on (Wine without a display)";
    HWND capture = makeWindow(L"capture");
    ASSERT_NE(capture, nullptr);
    SetForegroundWindow(capture);
    ASSERT_EQ(keyboardFocusWindow(), nameOf(capture));

    giveKeyboardFocus(nameOf(before));
    EXPECT_EQ(keyboardFocusWindow(), nameOf(before));

    DestroyWindow(before);
    SetForegroundWindow(capture);
    giveKeyboardFocus(nameOf(before));
    giveKeyboardFocus(0);
    EXPECT_EQ(keyboardFocusWindow(), nameOf(capture));
    DestroyWindow(capture);
}

} // namespace
} // namespace gw
