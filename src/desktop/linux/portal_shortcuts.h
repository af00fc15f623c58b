#pragma once

// Global shortcuts through the desktop portal, where a Wayland desktop offers them: the desktop
// asks the user to allow each one and picks its keys, tells this program when one is pressed, and
// which keys run each one whenever the user changes them in the desktop's settings.
// Every call is a request whose answer comes later as a signal on an object of its own.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <vector>

namespace gw {

// One shortcut as the portal's list carries it: an id, and what it does ("description") and
// the keys asked for ("preferred_trigger") or given ("trigger_description").
struct PortalShortcutEntry {
    QString id;
    QVariantMap details;
};

class PortalShortcuts : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.portal.Desktop";
    static constexpr const char* kPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* kInterface = "org.freedesktop.portal.GlobalShortcuts";

    struct Shortcut {
        QString id;
        QString description;
        // In the desktop's own notation ("CTRL+SHIFT+space"); empty leaves the choice to it.
        QString preferredTrigger;
    };

    explicit PortalShortcuts(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalShortcuts() override;

    // Replaces whatever was bound before: the old session ends and a new one asks for these.
    // Nothing is asked for an empty list.
    void bind(std::vector<Shortcut> shortcuts);

Q_SIGNALS:
    // The desktop's answer to the latest bind: the ids it bound (none when the user declined).
    void bound(const QStringList& ids);
    // This desktop has no global shortcuts portal; nothing asked of it will ever be bound.
    void unavailable();
    void activated(const QString& id);
    // The keys that run `id` now, as the desktop words them ("trigger_description"); told with
    // the answer to a bind and again whenever the user changes them.
    void described(const QString& id, const QString& trigger);

private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);
    void onShortcutsChanged(const QDBusMessage& message);

private:
    using Answer = std::function<void(uint response, const QVariantMap& results)>;

    void createSession(int generation);
    void bindInSession(int generation);
    void closeSession();
    void closeSession(const QString& session);
    // Calls `method` with a fresh request token, and `answer` with its Response.
    void request(const QString& method, QVariantList arguments, QVariantMap options, Answer answer);
    void fail(int generation, const QString& error);
    void describe(const QList<PortalShortcutEntry>& given);

    QDBusConnection bus_;
    // Each bind() starts a generation; answers to an older one are dropped.
    int generation_ = 0;
    int nextToken_ = 0;
    enum class Presence { Unknown, Asking, Present, Absent } presence_ = Presence::Unknown;
    std::vector<Shortcut> wanted_;
    QString session_;
    std::map<QString, Answer> waiting_;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry);

} // namespace gw

Q_DECLARE_METATYPE(gw::PortalShortcutEntry)
