/*
 * Checks how the router turns addresses into screens and keeps a browser-like history of them.
 * Navigating adds an entry and drops those ahead, replacing changes only the current one, and back
 * and forward walk between them. Two redirects work by replacement, so back never lands on the
 * address that was redirected: an unknown path becomes Today, and Today becomes the tour until
 * onboarding is done. That flag therefore has to be set before a test can expect Today at "/".
 */
#include "ui/shell/router.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace gw {
namespace {

class RouterTest : public ::testing::Test {
protected:
    // With the tour marked as done, "/" stays on Today in these tests; the tour tests further down
    // build their own router.
    RouterTest() { router.setOnboardingDone(true); }

    Router router;
};

TEST_F(RouterTest, StartsOnTodayWithNoHistory) {
    EXPECT_EQ(router.location(), "/");
    EXPECT_EQ(router.screen(), "today");
    EXPECT_TRUE(router.inShell());
    EXPECT_FALSE(router.canGoBack());
    EXPECT_FALSE(router.canGoForward());
}

TEST_F(RouterTest, NavigatePushesAndBackAndForwardWalkTheHistory) {
    QSignalSpy changes(&router, &Router::routeChanged);
    router.navigate("/projects/p1");
    // The address has no leading slash; the router adds it, as the location below shows.
    router.navigate("plan?new=1&minutes=90");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(router.location(), "/plan?new=1&minutes=90");
    EXPECT_EQ(router.query(), QVariantMap({{"new", "1"}, {"minutes", "90"}}));
    EXPECT_EQ(router.currentItemPath(), "/plan");

    router.back();
    EXPECT_EQ(router.screen(), "project");
    EXPECT_EQ(router.params(), QVariantMap({{"id", "p1"}}));
    EXPECT_TRUE(router.query().isEmpty());
    EXPECT_EQ(router.currentItemPath(), "/projects");
    EXPECT_TRUE(router.canGoForward());
    router.back();
    EXPECT_EQ(router.location(), "/");
    EXPECT_FALSE(router.canGoBack());
    // At the first entry this call changes nothing and sends no signal. The final count of 6 is
    // made up of two navigations, two effective steps back and two forward.
    router.back(); // nothing further back
    EXPECT_EQ(router.location(), "/");

    router.forward();
    router.forward();
    EXPECT_EQ(router.screen(), "plan");
    EXPECT_FALSE(router.canGoForward());
    EXPECT_EQ(changes.count(), 6);
}

TEST_F(RouterTest, NavigatingAfterBackDropsTheForwardEntries) {
    router.navigate("/tasks");
    router.navigate("/habits");
    router.back();
    // The entries are now Today and "/tasks", with "/habits" ahead. The new address takes the
    // place of "/habits", so one step back lands on "/tasks".
    router.navigate("/parking");
    EXPECT_FALSE(router.canGoForward());
    router.back();
    EXPECT_EQ(router.path(), "/tasks");
}

TEST_F(RouterTest, GoingWhereOneAlreadyIsAddsNoStep) {
    router.navigate("/tasks");
    QSignalSpy changes(&router, &Router::routeChanged);
    // Addresses are compared after the slash is added, so this is the current one. The step back
    // to "/" proves that no second "/tasks" entry was made.
    router.navigate("tasks");
    EXPECT_EQ(changes.count(), 0);
    router.back();
    EXPECT_EQ(router.path(), "/");
}

TEST_F(RouterTest, ReplaceSwapsTheTopAndKeepsWhatLiesAhead) {
    router.navigate("/focus?wrap=1");
    router.replace("/focus");
    EXPECT_EQ(router.location(), "/focus");
    EXPECT_TRUE(router.query().isEmpty());
    router.back();
    EXPECT_EQ(router.location(), "/");
    router.forward();
    EXPECT_EQ(router.location(), "/focus");

    router.navigate("/tasks");
    router.back();
    // The current entry lies in the middle of the history here. Only that entry is changed, so
    // "/tasks" ahead of it can still be reached.
    router.replace("/habits/new");
    EXPECT_EQ(router.screen(), "habitNew");
    router.forward();
    EXPECT_EQ(router.path(), "/tasks");
}

TEST_F(RouterTest, AnUnknownPathShowsTodayAndBackDoesNotReturnToIt) {
    router.navigate("/plan");
    // The redirected entry stays in the history as "/", which is why going forward from "/plan"
    // arrives at Today.
    router.navigate("/no/such/place?x=1");
    EXPECT_EQ(router.location(), "/");
    EXPECT_EQ(router.screen(), "today");
    router.back();
    EXPECT_EQ(router.path(), "/plan");
    router.forward();
    EXPECT_EQ(router.location(), "/");

    router.replace("/nowhere");
    EXPECT_EQ(router.location(), "/");
}

TEST(RouterTourTest, TodayBeforeTheTourShowsTheTourAndBackDoesNotReturnToToday) {
    Router router;
    QSignalSpy changes(&router, &Router::routeChanged);
    // The router already stands on "/", so clearing the flag must act at once: the tour takes over
    // the only entry, with one signal and nothing to go back to.
    router.setOnboardingDone(false);
    EXPECT_EQ(router.location(), "/onboarding");
    EXPECT_FALSE(router.inShell());
    EXPECT_FALSE(router.canGoBack());
    EXPECT_EQ(changes.count(), 1);

    // This ends at the tour, where the router already is, so it adds no entry and going back stays
    // impossible.
    router.navigate("/");
    EXPECT_EQ(router.location(), "/onboarding");
    router.navigate("/nowhere"); // replaced by Today, which is replaced by the tour
    EXPECT_EQ(router.location(), "/onboarding");
    EXPECT_FALSE(router.canGoBack());

    // Finishing the tour leaves the tour to lead on; Today is then reachable.
    router.setOnboardingDone(true);
    EXPECT_EQ(router.location(), "/onboarding");
    router.navigate("/");
    EXPECT_EQ(router.screen(), "today");
    // The tour remains as the entry behind Today, because this navigation added a step and
    // replaced nothing.
    EXPECT_TRUE(router.canGoBack());
}

TEST(RouterTourTest, OtherScreensStayReachableBeforeTheTour) {
    Router router;
    router.setOnboardingDone(false);
    // Only Today is redirected, so Settings opens as usual, and going back returns to the tour
    // entry.
    router.navigate("/settings");
    EXPECT_EQ(router.screen(), "settings");
    router.back();
    EXPECT_EQ(router.location(), "/onboarding");
}

TEST(RouterNavItemsTest, NavItemsReachQmlInOrder) {
    Router router;
    const QVariantList items = router.navItems();
    ASSERT_EQ(items.size(), 9);
    // Index 6 carries digit 7, as the digits count from one.
    const QVariantMap parking = items[6].toMap();
    EXPECT_EQ(parking["digit"].toInt(), 7);
    EXPECT_EQ(parking["path"].toString(), "/parking");
    EXPECT_EQ(parking["textKey"].toString(), "nav.parking");
    EXPECT_EQ(parking["icon"].toString(), "square-parking");
    EXPECT_TRUE(parking["inBottomBar"].toBool());
    EXPECT_FALSE(parking["inOrganise"].toBool());
}

TEST(RouterNavItemsTest, TheHelpLinkLooksCurrentOnHelp) {
    Router router;
    // The query plays no part in finding the current item. A screen without an item of its own,
    // such as "/history", gives an empty path.
    router.navigate("/help?topic=wins");
    EXPECT_EQ(router.currentItemPath(), "/help");
    router.navigate("/history");
    EXPECT_EQ(router.currentItemPath(), "");
}

} // namespace
} // namespace gw
