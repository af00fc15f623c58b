/*
 * Checks the lookups behind the navigation: from a digit to its item, from a path to the item
 * shown as current, and from a path to whether the group header looks current. The digit lookup
 * hands out pointers into the list of items, and the path lookup matches whole path segments. The
 * functions take what they need as arguments, so no case depends on an earlier one.
 */
#include "ui/shell/navigation_items.h"

#include <QString>

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace gw {
namespace {

TEST(NavigationItemsTest, DigitsFollowTheOrderAndOnlyOrganiseHoldsItsThreeItems) {
    int digit = 0;
    QStringList organised;
    for (const auto& item : navItems()) {
        EXPECT_EQ(item.digit, ++digit);
        // Compares addresses, so the loop must bind by reference and navItems() must hand out the
        // same stored items each time.
        EXPECT_EQ(navItemForDigit(item.digit), &item);
        if (item.inOrganise)
            organised << QString::fromLatin1(item.path);
    }
    EXPECT_EQ(organised, QStringList({"/projects", "/tasks", "/habits"}));
    EXPECT_EQ(navItemForDigit(0), nullptr);
    EXPECT_EQ(navItemForDigit(10), nullptr);
    EXPECT_FALSE(navItemForDigit(6)->inBottomBar); // Calendar
    EXPECT_FALSE(navItemForDigit(8)->inBottomBar); // Wins
}

TEST(NavigationItemsTest, CurrentItemForPath) {
    struct Case {
        const char* path;
        const char* current; // empty: none
    };
    const Case cases[] = {
        {"/", "/"},
        {"/focus", ""},
        {"/onboarding", ""},
        {"/plan", "/plan"},
        {"/projects", "/projects"},
        {"/projects/abc", "/projects"},
        {"/projectsx", ""},
        {"/habits/new", "/habits"},
        {"/summary/2024-03-05", "/summary"},
        {"/history", ""},
        {"/help", ""},
        {"/settings", "/settings"},
    };
    // A deeper path belongs to its first segment's item: /projects/abc gives /projects, while
    // /projectsx gives none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const NavItem* item = currentNavItem(QString::fromLatin1(c.path));
        EXPECT_EQ(item ? QString::fromLatin1(item->path) : QString(),
                  QString::fromLatin1(c.current));
    }
    EXPECT_TRUE(isCurrentPath(u"/help", u"/help"));
    // The root doesn't count as a prefix of other paths, or it would look current everywhere.
    EXPECT_FALSE(isCurrentPath(u"/", u"/plan"));
}

TEST(NavigationItemsTest, CollapsedOrganiseHeaderStandsInForItsItems) {
    struct Case {
        bool open;
        const char* path;
        bool current;
    };
    const Case cases[] = {
        {false, "/projects/abc", true}, {false, "/tasks", true}, {false, "/habits/new", true},
        {false, "/plan", false},        {false, "/", false},     {true, "/projects/abc", false},
        {true, "/tasks", false},
    };
    // An open group shows its own items, so the header steps back even for /tasks.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " open=" << c.open);
        EXPECT_EQ(isOrganiseHeaderCurrent(c.open, QString::fromLatin1(c.path)), c.current);
    }
}

} // namespace
} // namespace gw
