#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace gw {

// Keeps the keyboard focus on a control that is there. Qt 6.4 leaves the active focus on an
// item that was hidden, where it goes on taking keys (Enter presses a "Did it" no one can see
// again), and hands it to the enclosing scope when the item is destroyed, where the next Tab
// starts over from the window's top. The keeper takes the focus off a hidden control at once
// and then, unless something else took the focus in the meantime (a card that focuses its own
// first button), gives it to the nearest control in the tab order: the one that took the gone
// control's place, else the first one after the part of the window that held it.
class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // Where whole screens come and go: a control that left with its screen leaves the focus
    // to the screen that comes next, not to the keeper.
    Q_PROPERTY(QQuickItem* screens READ screens WRITE setScreens NOTIFY screensChanged)

public:
    explicit FocusKeeper(QObject* parent = nullptr);

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QQuickItem* screens() const { return screens_; }
    void setScreens(QQuickItem* screens);

Q_SIGNALS:
    void windowChanged();
    void screensChanged();
    // The focused control went away; the keeper is about to find it a successor.
    void controlWent();
    // A control took the focus other than from the keeper: the user's Tab or click, or a
    // screen that placed it on purpose.
    void focusPlaced();

private:
    struct Watched {
        QPointer<QQuickItem> item;
        // Its parents when it took the focus, nearest first: the way back if it is destroyed.
        std::vector<QPointer<QQuickItem>> parents;
        Qt::FocusReason reason = Qt::OtherFocusReason;
    };

    void follow();
    void hidden();
    void rescueSoon(const Watched& gone);
    void rescue(const Watched& gone);
    // Whether a control whose nearest remaining parent is `alive` went with its whole screen.
    bool screenWentWith(const QQuickItem* alive) const;

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> screens_;
    Watched watched_;
    QMetaObject::Connection focusWatch_;
    QMetaObject::Connection visibleWatch_;
    bool rescuing_ = false;
};

} // namespace gw
