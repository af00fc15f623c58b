#pragma once

#include "ui/shell/routes.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace gw {

// The main window's location and its history. Locations that the route table replaces (an
// unknown path, Today before the tour) never enter the history, so Back cannot return to them.
class Router : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY routeChanged)
    Q_PROPERTY(QString path READ path NOTIFY routeChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY routeChanged)
    Q_PROPERTY(QVariantMap params READ params NOTIFY routeChanged)
    Q_PROPERTY(QVariantMap query READ query NOTIFY routeChanged)
    Q_PROPERTY(bool inShell READ inShell NOTIFY routeChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY routeChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY routeChanged)
    // The path of the sidebar entry (a navigation item or the help link) that looks current.
    Q_PROPERTY(QString currentItemPath READ currentItemPath NOTIFY routeChanged)
    Q_PROPERTY(QVariantList navItems READ navItems CONSTANT)
public:
    explicit Router(QObject* parent = nullptr);

    QString location() const { return route_.location; }
    QString path() const { return route_.path; }
    QString screen() const { return route_.screen; }
    QVariantMap params() const;
    QVariantMap query() const;
    bool inShell() const { return route_.inShell; }
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < history_.size(); }
    QString currentItemPath() const;
    QVariantList navItems() const;

    Q_INVOKABLE void navigate(const QString& location);
    Q_INVOKABLE void replace(const QString& location);
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();

    // Until the store's settings are known the tour rule waits; each change re-reads the
    // current entry, so Today turns into the tour at once when it is not finished.
    void setOnboardingDone(bool done);

Q_SIGNALS:
    void routeChanged();

private:
    Route resolve(const QString& location) const;
    void showEntry(std::size_t index);

    std::vector<QString> history_;
    std::size_t index_ = 0;
    Route route_;
    std::optional<bool> onboardingDone_;
};

} // namespace gw
