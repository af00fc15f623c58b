/*
 * Keeps visited locations in a list with an index, and route_ as the parsed form of the entry at
 * that index. navigate cuts and extends the list itself, while replace, back, forward and
 * setOnboardingDone go through showEntry. Both ways use resolve first, so redirects are followed
 * before a route is shown. The constructor adds the first entry, so the list is never empty.
 */
#include "ui/shell/router.h"

#include "ui/shell/navigation_items.h"

namespace gw {

namespace {

QVariantMap toVariantMap(const QMap<QString, QString>& map) {
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

} // namespace

Router::Router(QObject* parent) : QObject(parent) {
    route_ = resolve(QStringLiteral("/"));
    history_.push_back(route_.location);
}

QVariantMap Router::params() const {
    return toVariantMap(route_.params);
}

QVariantMap Router::query() const {
    return toVariantMap(route_.query);
}

QString Router::currentItemPath() const {
    if (const NavItem* item = currentNavItem(route_.path))
        return QString::fromLatin1(item->path);
    // Help has no entry in the navigation table, so it is tested separately.
    const QString help = QStringLiteral("/help");
    return isCurrentPath(help, route_.path) ? help : QString();
}

QVariantList Router::navItems() const {
    QVariantList items;
    for (const auto& item : gw::navItems()) {
        items.append(QVariantMap{{QStringLiteral("digit"), item.digit},
                                 {QStringLiteral("path"), QString::fromLatin1(item.path)},
                                 {QStringLiteral("textKey"), QString::fromLatin1(item.textKey)},
                                 {QStringLiteral("icon"), QString::fromLatin1(item.icon)},
                                 {QStringLiteral("inBottomBar"), item.inBottomBar},
                                 {QStringLiteral("inOrganise"), item.inOrganise}});
    }
    return items;
}

Route Router::resolve(const QString& location) const {
    // Before the settings are known nothing is drawn, so Today may stand for now.
    const bool onboardingDone = onboardingDone_.value_or(true);
    Route route = parseRoute(location, onboardingDone);
    // This ends after at most two replacements: an unknown path leads to "/", which may lead to
    // "/onboarding", and that one stands.
    while (!route.replaceWith.isEmpty())
        route = parseRoute(route.replaceWith, onboardingDone);
    return route;
}

void Router::navigate(const QString& location) {
    const Route route = resolve(location);
    // Going where one already is adds no step for Back to undo.
    if (route.location == route_.location)
        return;
    // Entries ahead are dropped: from [A, B, C] at index 1, going to D leaves [A, B, D] at index
    // 2.
    history_.resize(index_ + 1);
    history_.push_back(route.location);
    ++index_;
    route_ = route;
    Q_EMIT routeChanged();
}

void Router::replace(const QString& location) {
    history_[index_] = location;
    showEntry(index_);
}

void Router::back() {
    if (canGoBack())
        showEntry(index_ - 1);
}

void Router::forward() {
    if (canGoForward())
        showEntry(index_ + 1);
}

void Router::setOnboardingDone(bool done) {
    // An unset value equals neither true nor false, so the first call always goes on.
    if (onboardingDone_ == done)
        return;
    onboardingDone_ = done;
    showEntry(index_);
}

void Router::showEntry(std::size_t index) {
    const Route route = resolve(history_[index]);
    history_[index] = route.location;
    // Compared before the members are overwritten. The index counts too, because neighbouring
    // entries can hold the same location while canGoBack and canGoForward still change.
    const bool changed = index != index_ || route.location != route_.location;
    index_ = index;
    route_ = route;
    if (changed)
        Q_EMIT routeChanged();
}

} // namespace gw
