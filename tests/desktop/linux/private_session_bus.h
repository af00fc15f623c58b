#pragma once

// A session bus of the test's own, so that nothing reaches the desktop the tests run on.

#include "wait_for.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>

#include <functional>
#include <vector>

namespace gw::test {

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateSessionBus() {
        for (const auto& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    bool ok() const { return !address_.isEmpty(); }

    // A new connection of its own: a service and its client must not share one.
    QDBusConnection connect() {
        const QString name = QStringLiteral("gw-test-%1").arg(names_.size());
        names_.push_back(name);
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    std::vector<QString> names_;
};

// org.freedesktop.Notifications that only records what it is asked to show.
class FakeNotificationService : public QDBusVirtualObject {
public:
    struct Shown {
        QString app;
        QString summary;
        QString body;
    };
    std::vector<Shown> shown;

    explicit FakeNotificationService(QDBusConnection bus) : bus_(std::move(bus)) {
        bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this);
        bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("Notify")) {
            const auto args = message.arguments();
            shown.push_back(
                {args.value(0).toString(), args.value(3).toString(), args.value(4).toString()});
            connection.send(message.createReply(QVariantList{static_cast<uint>(shown.size())}));
            return true;
        }
        return false;
    }

private:
    QDBusConnection bus_;
};

} // namespace gw::test
