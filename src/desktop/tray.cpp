#include "desktop/tray.h"

#include "core/mascot_art.h"
#include "core/texts.h"
#include "desktop/svg_image.h"

#include <QPainter>

namespace gw {
namespace {

constexpr int kBaseImageSize = 64;

QString text(const char* key) {
    return QString::fromStdString(t(key));
}

} // namespace

Tray::Tray(QObject* parent) : QObject(parent) {
    addItem(QStringLiteral("show"), "tray.menu.show");
    menu_.addSeparator();
    addItem(QStringLiteral("start_pause"), "tray.menu.startPause");
    addItem(QStringLiteral("capture"), "tray.menu.capture");
    addItem(QStringLiteral("mini"), "tray.menu.mini");
    menu_.addSeparator();
    addItem(QStringLiteral("quit"), "tray.menu.quit");

    icon_.setContextMenu(&menu_);
    icon_.setIcon(QIcon(QPixmap::fromImage(baseImage())));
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

QImage Tray::baseImage() {
    static const QImage image = [] {
        QImage result(kBaseImageSize, kBaseImageSize, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        const int width = qRound(kBaseImageSize * mascot::kWidth / mascot::kHeight);
        const QImage mascot = svgImage(QByteArray::fromStdString(mascot::idleSvg("#FF6B61", "")),
                                       QSize(width, kBaseImageSize));
        QPainter(&result).drawImage((kBaseImageSize - width) / 2, 0, mascot);
        return result;
    }();
    return image;
}

void Tray::setIcon(const QImage& badge) {
    icon_.setIcon(QIcon(QPixmap::fromImage(badge)));
}

void Tray::showBaseImage() {
    icon_.setIcon(QIcon(QPixmap::fromImage(baseImage())));
}

void Tray::setToolTip(const QString& tip) {
    icon_.setToolTip(tip);
}

void Tray::showMessage(const QString& title, const QString& body) {
    icon_.showMessage(title, body, QIcon(QPixmap::fromImage(baseImage())));
}

} // namespace gw
