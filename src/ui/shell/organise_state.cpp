#include "ui/shell/organise_state.h"

#include "ui/shell/navigation_items.h"
#include "ui/shell/router.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace gw {

OrganiseState::OrganiseState(const QString& filePath, const Router& router, QObject* parent)
    : QObject(parent), filePath_(filePath), router_(router) {
    const QSettings storage(filePath_, QSettings::IniFormat);
    // Only a stored "0" closes the group; a missing key reads as empty text and leaves it open.
    if (storage.status() == QSettings::NoError)
        open_ = storage.value(QString::fromLatin1(kKey)).toString() != QStringLiteral("0");
    connect(&router_, &Router::routeChanged, this, &OrganiseState::changed);
}

QString OrganiseState::defaultFilePath() {
    // Beside the database, in the per-user folder of whichever host runs the screens.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("ui-state.ini"));
}

bool OrganiseState::headerCurrent() const {
    return isOrganiseHeaderCurrent(open_, router_.path());
}

void OrganiseState::toggle() {
    open_ = !open_;
    // A failed write leaves the group as the user set it, only unremembered.
    QSettings storage(filePath_, QSettings::IniFormat);
    storage.setValue(QString::fromLatin1(kKey), open_ ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT changed();
}

} // namespace gw
