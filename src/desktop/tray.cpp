#include "desktop/tray.h"

#include "core/texts.h"

#include <QDir>

namespace gw {
namespace {

QString text(const char* key) {
    return QString::fromStdString(t(key));
}

// The bird drawn at build time at each panel size, 1x and 2x, so no panel shows a scaled blur.
QIcon basePictures() {
    QIcon icon;
    const QDir pictures(QStringLiteral(":/tray/mascot"));
    for (const QString& file : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(file));
    return icon;
}

} // namespace

Tray::Tray(QObject* parent) : QObject(parent), base_(basePictures()) {
    addItem(QStringLiteral("show"), "tray.menu.show");
    menu_.addSeparator();
    addItem(QStringLiteral("start_pause"), "tray.menu.startPause");
    addItem(QStringLiteral("capture"), "tray.menu.capture");
    addItem(QStringLiteral("mini"), "tray.menu.mini");
    menu_.addSeparator();
    addItem(QStringLiteral("quit"), "tray.menu.quit");

    icon_.setContextMenu(&menu_);
    icon_.setIcon(base_);
    icon_.setToolTip(text("app.name"));
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            Q_EMIT showMainRequested();
    });
    icon_.show();
}

void Tray::addItem(const QString& id, const char* textKey) {
    QAction* action = menu_.addAction(text(textKey));
    action->setObjectName(id);
    connect(action, &QAction::triggered, this, [this, id] {
        if (id == QLatin1String("show"))
            Q_EMIT showMainRequested();
        else if (id == QLatin1String("quit"))
            Q_EMIT quitRequested();
        else
            Q_EMIT trayAction(id);
    });
}

void Tray::setIcon(const QImage& badge) {
    icon_.setIcon(QIcon(QPixmap::fromImage(badge)));
}

void Tray::showBaseImage() {
    icon_.setIcon(base_);
}

void Tray::setToolTip(const QString& tip) {
    icon_.setToolTip(tip);
}

void Tray::showMessage(const QString& title, const QString& body) {
    icon_.showMessage(title, body, base_);
}

} // namespace gw
