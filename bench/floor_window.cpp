// The floor under Gladwhirl's start-up: the parts it is built from and nothing of its own. A
// Widgets application (the tray's menu needs it), an SQLite file opened in WAL mode, the app's
// fonts, a first frame of one line of text, then a page of Basic-style controls and a tray icon
// with a menu. No store, no models, no screens. startup.py measures it beside the app and the
// empty window, so the share of the gap that any program made of these parts pays is visible.
#include "frame_report.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSystemTrayIcon>

#include <sqlite3.h>

namespace {

const char* const kPage = R"(
import QtQuick
import QtQuick.Controls.Basic
Window {
    width: 1100; height: 760; visible: true; color: "#FFF8F0"
    property bool full: false
    Text {
        anchors.centerIn: parent; visible: !full
        text: "Loading"; font.family: "Nunito"; font.pixelSize: 15
    }
    Loader {
        anchors.fill: parent; active: full
        sourceComponent: Column {
            padding: 32; spacing: 12
            Text { text: "Heading"; font.family: "Fredoka"; font.pixelSize: 28 }
            Repeater {
                model: 8
                Button { text: "Button " + index; font.family: "Nunito" }
            }
            TextField { placeholderText: "Field"; width: 320 }
            Switch { text: "Switch" }
        }
    }
}
)";

sqlite3* openDatabase() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QDir(dir).filePath(QStringLiteral("floor.db")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS block(id INTEGER PRIMARY "
                 "KEY, minutes INTEGER); SELECT count(*) FROM block;",
                 nullptr, nullptr, nullptr);
    return db;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("gladwhirl-floor"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QDirIterator fonts(QStringLiteral(GW_FONT_DIR), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    sqlite3* db = openDatabase();

    QQmlApplicationEngine engine;
    engine.loadData(kPage);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    QSystemTrayIcon tray;
    QMenu menu;
    reportNextFrame(window, "first", [&] {
        for (const char* item : {"One", "Two", "Three", "Four", "Five"})
            menu.addAction(QString::fromLatin1(item));
        QPixmap icon(64, 64);
        icon.fill(QColor(0xFF, 0x6B, 0x61));
        tray.setIcon(QIcon(icon));
        tray.setContextMenu(&menu);
        tray.show();
        reportNextFrame(window, "ready");
        window->setProperty("full", true);
    });
    const int code = app.exec();
    sqlite3_close(db);
    return code;
}
