/*
 * Reads a location into a Route by splitting off the query and matching the path, segment by
 * segment, against an ordered table where the first fit wins. parseRoute does not follow a
 * redirect; it names the target in replaceWith and the caller parses again. Percent-decoding
 * happens after splitting, so an encoded slash or ampersand stays inside its own piece.
 */
#include "ui/shell/routes.h"

#include <QStringList>
#include <QUrl>

#include <array>

namespace gw {

namespace {

struct RoutePattern {
    const char* pattern;
    const char* screen;
};

// `/habits/new` stands before `/habits/:id` so that it is not read as a habit's id.
constexpr std::array<RoutePattern, 18> kRoutes{{
    {"/onboarding", "onboarding"},
    {"/", "today"},
    {"/focus", "focus"},
    {"/plan", "plan"},
    {"/tasks", "tasks"},
    {"/projects", "projects"},
    {"/projects/:id", "project"},
    {"/habits", "habits"},
    {"/habits/new", "habitNew"},
    {"/habits/:id", "habit"},
    {"/parking", "parking"},
    {"/summary", "summary"},
    {"/summary/:date", "summaryDay"},
    {"/history", "history"},
    {"/calendar", "calendar"},
    {"/help", "help"},
    {"/shutdown", "shutdown"},
    {"/settings", "settings"},
}};

const QString kRoot = QStringLiteral("/");
const QString kOnboarding = QStringLiteral("/onboarding");

QString decoded(QStringView text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// Query text as a browser's search parameters read it: "+" is a space.
QMap<QString, QString> parseQuery(QStringView text) {
    QMap<QString, QString> query;
    for (const auto pair : text.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates: "a=b=c" gives key "a" and value "b=c", and a bare "a" gets
        // an empty value.
        const auto equals = pair.indexOf(u'=');
        QString key = pair.left(equals < 0 ? pair.size() : equals).toString();
        QString value = equals < 0 ? QString() : pair.mid(equals + 1).toString();
        // Plus signs turn into spaces before decoding, so that an encoded "%2B" still ends up as a
        // plus.
        key = decoded(key.replace(u'+', u' '));
        if (!query.contains(key))
            query.insert(key, decoded(value.replace(u'+', u' ')));
    }
    return query;
}

// Params of `path` when it fits `pattern`, or false.
bool match(QStringView pattern, QStringView path, QMap<QString, QString>& params) {
    const auto want = pattern.split(u'/');
    const auto have = path.split(u'/');
    if (want.size() != have.size())
        return false;
    QMap<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want[i].startsWith(u':')) {
            // "/projects/" has as many segments as "/projects/:id", but its last one is empty and
            // must not count as an id.
            if (have[i].isEmpty())
                return false;
            found.insert(want[i].mid(1).toString(), decoded(have[i]));
        } else if (want[i] != have[i]) {
            return false;
        }
    }
    // Filled only on a full match, so a pattern that fails halfway leaves no params behind.
    params = found;
    return true;
}

} // namespace

Route parseRoute(QStringView location, bool onboardingDone) {
    Route route;
    // "plan" becomes "/plan", and empty text becomes "/".
    route.location = location.startsWith(u'/') ? location.toString() : u'/' + location.toString();
    const auto mark = route.location.indexOf(u'?');
    route.path = mark < 0 ? route.location : route.location.left(mark);
    if (mark >= 0)
        route.query = parseQuery(QStringView(route.location).mid(mark + 1));
    for (const auto& entry : kRoutes) {
        if (match(QString::fromLatin1(entry.pattern), route.path, route.params)) {
            route.screen = QString::fromLatin1(entry.screen);
            break;
        }
    }
    route.inShell = route.path != kOnboarding;
    // With the tour unfinished an unknown path still answers "/" here; parsing that again then
    // answers "/onboarding".
    if (route.screen.isEmpty())
        route.replaceWith = kRoot;
    else if (route.path == kRoot && !onboardingDone)
        route.replaceWith = kOnboarding;
    return route;
}

} // namespace gw
