#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace gw {

// An item that tells how it got the keyboard focus, as Qt Quick's controls do, so the focus
// ring can show for the keyboard only. It is for what a screen reader must hear by a role of its
// own: Qt 6.4's controls are heard by their template (a button as a push button, any other as a
// filler) whatever role QML gives them, while a plain item keeps the role it is given.
class FocusItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::FocusReason focusReason READ focusReason NOTIFY focusReasonChanged)

public:
    explicit FocusItem(QQuickItem* parent = nullptr);

    Qt::FocusReason focusReason() const { return reason_; }

Q_SIGNALS:
    void focusReasonChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setReason(Qt::FocusReason reason);

    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

} // namespace gw
