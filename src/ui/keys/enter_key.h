#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace gw {

// Return and Enter press a focused button as Space does: Qt Quick's buttons answer Space only,
// and every screen must work by keyboard alone. The keys are handed on as Space, so the pressed
// look, toggling and `clicked` stay exactly Space's. Held keys, Space too, click once, on
// release; a key the button does not take travels on to whatever surrounds it.
class EnterKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("EnterKey is an attached property")
    QML_ATTACHED(gw::EnterKey)
    Q_PROPERTY(bool clicks READ clicks WRITE setClicks NOTIFY clicksChanged)

public:
    explicit EnterKey(QObject* attachee);

    static EnterKey* qmlAttachedProperties(QObject* object);

    bool clicks() const { return clicks_; }
    void setClicks(bool clicks);

Q_SIGNALS:
    void clicksChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> item_;
    bool clicks_ = false;
    // Whether the button took our press, so that only its own release follows.
    bool pressed_ = false;
};

} // namespace gw
