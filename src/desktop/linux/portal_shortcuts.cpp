#include "desktop/linux/portal_shortcuts.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <utility>

namespace gw {

Q_LOGGING_CATEGORY(lcPortal, "gladwhirl.portal", QtInfoMsg)

namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
constexpr uint kSuccess = 0;
constexpr uint kOtherError = 2;

// The portal names each request's object after the caller's unique name: ":1.42" → "1_42".
QString senderPart(const QDBusConnection& bus) {
    QString name = bus.baseService();
    if (name.startsWith(QLatin1Char(':')))
        name.remove(0, 1);
    return name.replace(QLatin1Char('.'), QLatin1Char('_'));
}

// The documentation gives the session handle as a string; some desktops send an object path.
QString pathOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.details;
    argument.endStructure();
    return argument;
}

PortalShortcuts::PortalShortcuts(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    bus_.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                 QString::fromLatin1(kInterface), QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusMessage)));
    bus_.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                 QString::fromLatin1(kInterface), QStringLiteral("ShortcutsChanged"), this,
                 SLOT(onShortcutsChanged(QDBusMessage)));
}

PortalShortcuts::~PortalShortcuts() {
    closeSession();
}

void PortalShortcuts::bind(std::vector<Shortcut> shortcuts) {
    const int generation = ++generation_;
    closeSession();
    wanted_ = std::move(shortcuts);
    if (wanted_.empty())
        return;
    switch (presence_) {
    case Presence::Absent:
        Q_EMIT unavailable();
        return;
    case Presence::Present:
        createSession(generation);
        return;
    case Presence::Asking:
        return; // the answer starts the latest generation
    case Presence::Unknown:
        break;
    }
    presence_ = Presence::Asking;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(kInterface) << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const bool present = !watcher->isError();
        presence_ = present ? Presence::Present : Presence::Absent;
        if (!present)
            qCInfo(lcPortal) << "no global shortcuts portal:" << watcher->error().message();
        if (wanted_.empty())
            return;
        if (present)
            createSession(generation_);
        else
            Q_EMIT unavailable();
    });
}

void PortalShortcuts::createSession(int generation) {
    const QString token = QStringLiteral("gladwhirl_session%1").arg(++nextToken_);
    request(QStringLiteral("CreateSession"), {}, {{QStringLiteral("session_handle_token"), token}},
            [this, generation](uint response, const QVariantMap& results) {
                const QString session = pathOf(results.value(QStringLiteral("session_handle")));
                if (generation != generation_) {
                    // Made for a bind that another replaced meanwhile.
                    closeSession(session);
                    return;
                }
                if (response != kSuccess || session.isEmpty()) {
                    fail(generation, QStringLiteral("no session (answer %1)").arg(response));
                    return;
                }
                session_ = session;
                bindInSession(generation);
            });
}

void PortalShortcuts::bindInSession(int generation) {
    QList<PortalShortcutEntry> entries;
    for (const Shortcut& shortcut : wanted_) {
        QVariantMap details{{QStringLiteral("description"), shortcut.description}};
        if (!shortcut.preferredTrigger.isEmpty())
            details.insert(QStringLiteral("preferred_trigger"), shortcut.preferredTrigger);
        entries.append({shortcut.id, details});
    }
    request(
        QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(entries), QString()},
        {}, [this, generation](uint response, const QVariantMap& results) {
            if (generation != generation_)
                return;
            if (response != kSuccess) {
                fail(generation, QStringLiteral("not bound (answer %1)").arg(response));
                return;
            }
            QStringList ids;
            const auto given =
                qdbus_cast<QList<PortalShortcutEntry>>(results.value(QStringLiteral("shortcuts")));
            for (const PortalShortcutEntry& entry : given)
                ids.append(entry.id);
            describe(given);
            Q_EMIT bound(ids);
        });
}

void PortalShortcuts::describe(const QList<PortalShortcutEntry>& given) {
    for (const PortalShortcutEntry& entry : given) {
        const QString trigger =
            entry.details.value(QStringLiteral("trigger_description")).toString();
        Q_EMIT described(entry.id, trigger);
    }
}

void PortalShortcuts::fail(int generation, const QString& error) {
    if (generation != generation_)
        return;
    qCInfo(lcPortal) << "global shortcuts:" << error;
    Q_EMIT bound({});
}

void PortalShortcuts::closeSession() {
    closeSession(std::exchange(session_, {}));
}

void PortalShortcuts::closeSession(const QString& session) {
    if (session.isEmpty())
        return;
    bus_.send(QDBusMessage::createMethodCall(QString::fromLatin1(kService), session,
                                             kSessionInterface, QStringLiteral("Close")));
}

void PortalShortcuts::request(const QString& method, QVariantList arguments, QVariantMap options,
                              Answer answer) {
    const QString token = QStringLiteral("gladwhirl%1").arg(++nextToken_);
    options.insert(QStringLiteral("handle_token"), token);
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(senderPart(bus_), token);
    // Listening before asking, or a quick answer would pass unheard.
    bus_.connect(QString::fromLatin1(kService), path, kRequestInterface, QStringLiteral("Response"),
                 this, SLOT(onResponse(QDBusMessage)));
    waiting_[path] = std::move(answer);
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), method);
    arguments.append(options);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (!reply.isError())
            return;
        const auto found = waiting_.find(path);
        if (found == waiting_.end())
            return;
        Answer failed = std::move(found->second);
        waiting_.erase(found);
        qCInfo(lcPortal) << "request refused:" << reply.error().message();
        failed(kOtherError, {});
    });
}

void PortalShortcuts::onResponse(const QDBusMessage& message) {
    const auto found = waiting_.find(message.path());
    const QVariantList arguments = message.arguments();
    if (found == waiting_.end() || arguments.size() < 2)
        return;
    Answer answer = std::move(found->second);
    waiting_.erase(found);
    bus_.disconnect(QString::fromLatin1(kService), message.path(), kRequestInterface,
                    QStringLiteral("Response"), this, SLOT(onResponse(QDBusMessage)));
    answer(arguments[0].toUInt(), qdbus_cast<QVariantMap>(arguments[1]));
}

void PortalShortcuts::onActivated(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || session_.isEmpty() || pathOf(arguments[0]) != session_)
        return;
    Q_EMIT activated(arguments[1].toString());
}

// The user gave other keys in the desktop's settings (or took them away).
void PortalShortcuts::onShortcutsChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || session_.isEmpty() || pathOf(arguments[0]) != session_)
        return;
    describe(qdbus_cast<QList<PortalShortcutEntry>>(arguments[1]));
}

} // namespace gw
