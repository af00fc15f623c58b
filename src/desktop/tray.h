#pragma once

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace gw {

// The tray icon `main-tray`: base image, tooltip and menu. "Open" and "Quit" are handled here;
// every other item is reported as a tray action for the sync layer to carry out.
class Tray : public QObject {
    Q_OBJECT
public:
    explicit Tray(QObject* parent = nullptr);

    void setIcon(const QImage& badge);
    void showBaseImage();
    void setToolTip(const QString& text);
    // A balloon from the icon, for systems whose notifications are not reached otherwise.
    void showMessage(const QString& title, const QString& body);

Q_SIGNALS:
    void showMainRequested();
    void quitRequested();
    void trayAction(const QString& id);

private:
    void addItem(const QString& id, const char* textKey);

    QIcon base_;
    QMenu menu_;
    QSystemTrayIcon icon_;
};

} // namespace gw
