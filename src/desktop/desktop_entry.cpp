#include "desktop/desktop_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

namespace gw {

Q_LOGGING_CATEGORY(lcDesktopEntry, "gladwhirl.desktopentry", QtInfoMsg)

namespace {

const char* const kEntryName = "app.gladwhirl.desktop.desktop";

} // namespace

void ensureDesktopEntry() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString path = folder + QLatin1Char('/') + QLatin1String(kEntryName);
    if (folder.isEmpty() || QFile::exists(path))
        return;
    QFile source(QStringLiteral(":/") + QLatin1String(kEntryName));
    if (!source.open(QIODevice::ReadOnly))
        return;
    QByteArray entry = source.readAll();
    // Launchers start this very program; the path is quoted as the entry format asks.
    entry.replace("Exec=gladwhirl",
                  "Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"");
    QSaveFile target(path);
    if (!QDir().mkpath(folder) || !target.open(QIODevice::WriteOnly) || target.write(entry) < 0 ||
        !target.commit())
        qCInfo(lcDesktopEntry) << "could not write" << path << target.errorString();
}

} // namespace gw
