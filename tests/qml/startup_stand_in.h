#pragma once

#include <QObject>
#include <QString>

namespace gw {

// Stands in for the host's start-up object, so a window can be shown in any start-up state
// without a database.
class StartupStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state MEMBER state_ NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER errorText_ NOTIFY changed)
    Q_PROPERTY(int reloads MEMBER reloads_ NOTIFY changed)
public:
    using QObject::QObject;

    void set(const QString& state, const QString& errorText = {}) {
        state_ = state;
        errorText_ = errorText;
        Q_EMIT changed();
    }

    Q_INVOKABLE void reload() {
        ++reloads_;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QString state_ = QStringLiteral("loading");
    QString errorText_;
    int reloads_ = 0;
};

} // namespace gw
