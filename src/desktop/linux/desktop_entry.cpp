#include "desktop/linux/desktop_entry.h"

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
// Marks an entry as written by the program itself, so it never touches one the user made.
const QByteArray kFallbackMark = "X-Gladwhirl-Fallback=true\n";

bool installedEntryExists(const QString& userFolder) {
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        if (folder != userFolder && QFile::exists(folder + QLatin1Char('/') + kEntryName))
            return true;
    }
    return false;
}

QByteArray fallbackEntry() {
    QFile source(QStringLiteral(":/") + QLatin1String(kEntryName));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray entry = source.readAll();
    // Launchers start this very program; the path is quoted as the entry format asks.
    entry.replace("Exec=gladwhirl",
                  "Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"");
    // The mark belongs to the entry's own group, not to the last action after it.
    const QByteArray group = "[Desktop Entry]\n";
    return entry.replace(group, group + kFallbackMark);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void ensureDesktopEntry() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (folder.isEmpty())
        return;
    const QString path = folder + QLatin1Char('/') + QLatin1String(kEntryName);
    const bool exists = QFile::exists(path);
    const QByteArray current = exists ? read(path) : QByteArray();
    if (exists && !current.contains(kFallbackMark))
        return;
    if (installedEntryExists(folder)) {
        if (exists && !QFile::remove(path))
            qCInfo(lcDesktopEntry) << "could not remove" << path;
        return;
    }
    // A fallback from an earlier start may point at a program that has moved since.
    const QByteArray entry = fallbackEntry();
    if (entry.isEmpty() || entry == current)
        return;
    QSaveFile target(path);
    if (!QDir().mkpath(folder) || !target.open(QIODevice::WriteOnly) || target.write(entry) < 0 ||
        !target.commit())
        qCInfo(lcDesktopEntry) << "could not write" << path << target.errorString();
}

} // namespace gw
