#pragma once

// A desktop portal that offers global shortcuts, as its documentation describes the interface:
// each call answers with a request object, whose Response signal brings the result. It binds
// what it is asked for (or, told to, declines), presses a bound shortcut on demand, and gives one
// other keys as a user would in the desktop's settings.

#include "desktop/linux/portal_shortcuts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <vector>

namespace gw::test {

class StandInPortal : public QDBusVirtualObject {
public:
    struct Binding {
        QString session;
        std::vector<PortalShortcutEntry> shortcuts;
    };
    std::vector<Binding> bindings;
    std::vector<QString> closedSessions;
    bool decline = false;

    explicit StandInPortal(QDBusConnection bus) : bus_(std::move(bus)) {
        qDBusRegisterMetaType<PortalShortcutEntry>();
        qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
        bus_.registerVirtualObject(QString::fromLatin1(PortalShortcuts::kPath), this,
                                   QDBusConnection::SubPath);
        bus_.registerService(QString::fromLatin1(PortalShortcuts::kService));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        if (member == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
        } else if (member == QLatin1String("CreateSession")) {
            const auto options = qdbus_cast<QVariantMap>(args.value(0));
            const QString session =
                objectPath(message, QStringLiteral("session"),
                           options.value(QStringLiteral("session_handle_token")));
            answer(message, connection, options, 0, {{QStringLiteral("session_handle"), session}});
        } else if (member == QLatin1String("BindShortcuts")) {
            Binding binding{args.value(0).value<QDBusObjectPath>().path(), {}};
            for (PortalShortcutEntry entry :
                 qdbus_cast<QList<PortalShortcutEntry>>(args.value(1))) {
                binding.shortcuts.push_back(entry);
            }
            bindings.push_back(binding);
            QList<PortalShortcutEntry> given;
            for (PortalShortcutEntry entry : binding.shortcuts) {
                entry.details.insert(
                    QStringLiteral("trigger_description"),
                    entry.details.value(QStringLiteral("preferred_trigger")).toString());
                given.append(entry);
            }
            answer(message, connection, qdbus_cast<QVariantMap>(args.value(3)), decline ? 1 : 0,
                   decline
                       ? QVariantMap{}
                       : QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(given)}});
        } else if (member == QLatin1String("Close")) {
            closedSessions.push_back(message.path());
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

    // The user pressed the keys of `id` in the latest session.
    void press(const QString& id) {
        pressIn(bindings.empty() ? QString() : bindings.back().session, id);
    }
    void pressIn(const QString& session, const QString& id) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(PortalShortcuts::kPath),
            QString::fromLatin1(PortalShortcuts::kInterface), QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong{0}
               << QVariantMap{};
        bus_.send(signal);
    }

    // The user gave `id` the keys `trigger` in the desktop's settings, in the latest session.
    void giveKeys(const QString& id, const QString& trigger) {
        giveKeysIn(bindings.empty() ? QString() : bindings.back().session, id, trigger);
    }
    void giveKeysIn(const QString& session, const QString& id, const QString& trigger) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(PortalShortcuts::kPath),
            QString::fromLatin1(PortalShortcuts::kInterface), QStringLiteral("ShortcutsChanged"));
        const QList<PortalShortcutEntry> shortcuts{
            {id, {{QStringLiteral("trigger_description"), trigger}}}};
        signal << QVariant::fromValue(QDBusObjectPath(session)) << QVariant::fromValue(shortcuts);
        bus_.send(signal);
    }

private:
    static QString objectPath(const QDBusMessage& message, const QString& kind,
                              const QVariant& token) {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        return QStringLiteral("%1/%2/%3/%4")
            .arg(QString::fromLatin1(PortalShortcuts::kPath), kind, sender, token.toString());
    }

    // The reply names the request object; its Response follows.
    void answer(const QDBusMessage& message, const QDBusConnection& connection,
                const QVariantMap& options, uint response, const QVariantMap& results) {
        const QString request = objectPath(message, QStringLiteral("request"),
                                           options.value(QStringLiteral("handle_token")));
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        connection.send(signal);
    }

    QDBusConnection bus_;
};

} // namespace gw::test
