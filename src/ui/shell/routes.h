#pragma once

#include <QMap>
#include <QString>
#include <QStringView>

namespace gw {

// One location of the main window (a path and an optional query) read against the route table.
struct Route {
    QString location;              // with its leading slash: "/plan?new=1"
    QString path;                  // "/projects/abc"
    QString screen;                // "project"; empty when no route matches
    QMap<QString, QString> params; // `id` or `date`, percent-decoded
    QMap<QString, QString> query;  // percent-decoded; a repeated key keeps its first value
    bool inShell = true;
    // Where the location must be replaced to (unknown path, or Today before the tour); empty when
    // it stands.
    QString replaceWith;
};

// `onboardingDone` false sends Today to the welcome tour.
Route parseRoute(QStringView location, bool onboardingDone);

} // namespace gw
