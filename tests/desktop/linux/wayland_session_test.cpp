#include "desktop/linux/wayland_session.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(WaylandSession, ToldByEitherVariableEvenOnXWayland) {
    struct Case {
        const char* waylandDisplay;
        const char* sessionType;
        bool wayland;
    };
    const Case cases[] = {
        {"wayland-0", "", true},
        {"", "wayland", true},
        // A program on XWayland still sees WAYLAND_DISPLAY, or at least the session type.
        {"wayland-1", "x11", true},
        {"", "x11", false},
        {"", "tty", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWaylandSession(c.waylandDisplay, c.sessionType), c.wayland)
            << "'" << c.waylandDisplay << "' '" << c.sessionType << "'";
    }
}

} // namespace
} // namespace gw
