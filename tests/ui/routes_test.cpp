/*
 * Feeds location strings to parseRoute, together with whether onboarding is done, and checks the
 * Route that comes back. Each test walks its own table and traces the location, so a failure names
 * its row. Between them the tables fix how a path picks a screen and its parameters, how a query
 * is split off and decoded, how a missing leading slash is supplied, and when replaceWith asks for
 * another location.
 */
#include "ui/shell/routes.h"

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace gw {
namespace {

using Strings = QMap<QString, QString>;

TEST(RoutesTest, EveryPathOfTheTableFindsItsScreen) {
    struct Case {
        const char* location;
        const char* screen;
        Strings params;
    };
    // The literal /habits/new has to win over the pattern that takes an id, or it would open as a
    // habit with the id "new".
    const Case cases[] = {
        {"/onboarding", "onboarding", {}},
        {"/", "today", {}},
        {"/focus", "focus", {}},
        {"/plan", "plan", {}},
        {"/tasks", "tasks", {}},
        {"/projects", "projects", {}},
        {"/projects/abc-12", "project", {{"id", "abc-12"}}},
        {"/habits", "habits", {}},
        {"/habits/new", "habitNew", {}},
        {"/habits/h1", "habit", {{"id", "h1"}}},
        {"/parking", "parking", {}},
        {"/summary", "summary", {}},
        {"/summary/2024-03-05", "summaryDay", {{"date", "2024-03-05"}}},
        {"/history", "history", {}},
        {"/calendar", "calendar", {}},
        {"/help", "help", {}},
        {"/shutdown", "shutdown", {}},
        {"/settings", "settings", {}},
        {"/projects/a%20b", "project", {{"id", "a b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const Route route = parseRoute(QString::fromUtf8(c.location), true);
        EXPECT_EQ(route.screen, QString::fromLatin1(c.screen));
        // The path stays as written even where params are decoded: /projects/a%20b keeps its %20
        // here while id becomes "a b".
        EXPECT_EQ(route.path, QString::fromUtf8(c.location));
        EXPECT_EQ(route.params, c.params);
        EXPECT_TRUE(route.replaceWith.isEmpty());
        EXPECT_EQ(route.inShell, route.screen != "onboarding");
    }
}

TEST(RoutesTest, QueriesAreDecodedAndKeptApartFromThePath) {
    struct Case {
        const char* location;
        const char* path;
        Strings query;
    };
    // Pairs are split before they are decoded: in q=a+b%2Bc%26d the plus turns into a space and
    // %26 into an ampersand that no longer separates, giving "a b+c&d". The first of two equal
    // keys wins, a key without a value maps to an empty string, and the gap in && adds nothing.
    const Case cases[] = {
        {"/plan?new=1&minutes=90", "/plan", {{"new", "1"}, {"minutes", "90"}}},
        {"/focus?wrap=1", "/focus", {{"wrap", "1"}}},
        {"/help?topic=wins&q=focus%20time", "/help", {{"topic", "wins"}, {"q", "focus time"}}},
        {"/help?q=a+b%2Bc%26d", "/help", {{"q", "a b+c&d"}}},
        {"/help?q=caf%C3%A9", "/help", {{"q", "café"}}},
        {"/help?q=first&q=second", "/help", {{"q", "first"}}},
        {"/plan?new&&minutes=", "/plan", {{"new", ""}, {"minutes", ""}}},
        {"/plan?", "/plan", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const Route route = parseRoute(QString::fromUtf8(c.location), true);
        EXPECT_EQ(route.path, QString::fromLatin1(c.path));
        EXPECT_EQ(route.query, c.query);
        // The location keeps the raw query, even the bare question mark of "/plan?" that the path
        // drops.
        EXPECT_EQ(route.location, QString::fromUtf8(c.location));
        EXPECT_TRUE(route.replaceWith.isEmpty());
    }
}

TEST(RoutesTest, AMissingLeadingSlashIsReadAsPresent) {
    struct Case {
        const char* location;
        const char* normalised;
        const char* screen;
    };
    // The slash goes in front of whatever came, so "?x=1" becomes "/?x=1" and lands on today just
    // as the empty string does.
    const Case cases[] = {
        {"projects/abc", "/projects/abc", "project"},
        {"plan?new=1", "/plan?new=1", "plan"},
        {"", "/", "today"},
        {"?x=1", "/?x=1", "today"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const Route route = parseRoute(QString::fromLatin1(c.location), true);
        EXPECT_EQ(route.location, QString::fromLatin1(c.normalised));
        EXPECT_EQ(route.screen, QString::fromLatin1(c.screen));
    }
}

TEST(RoutesTest, UnknownPathsAndTodayBeforeTheTourAreReplaced) {
    struct Case {
        const char* location;
        bool onboardingDone;
        const char* replaceWith;
    };
    // Matching is exact, so a trailing slash, another case or an extra segment makes a path
    // unknown. Before the tour /nowhere still goes to "/", and only parsing that again leads to
    // /onboarding, while /plan is left alone.
    const Case cases[] = {
        {"/nowhere", true, "/"},         {"/nowhere", false, "/"},   {"/projects/", true, "/"},
        {"/projects/a/b", true, "/"},    {"/Plan", true, "/"},       {"/plan/", true, "/"},
        {"/summary/", true, "/"},        {"//", true, "/"},          {"/", false, "/onboarding"},
        {"/?x=1", false, "/onboarding"}, {"", false, "/onboarding"}, {"/", true, ""},
        {"/onboarding", true, ""},       {"/plan", false, ""},
    };
    for (const auto& c : cases) {
        // Some locations appear with both values of the flag, so the trace needs it to tell the
        // rows apart.
        SCOPED_TRACE(testing::Message() << c.location << " done=" << c.onboardingDone);
        const Route route = parseRoute(QString::fromLatin1(c.location), c.onboardingDone);
        EXPECT_EQ(route.replaceWith, QString::fromLatin1(c.replaceWith));
    }
}

} // namespace
} // namespace gw
