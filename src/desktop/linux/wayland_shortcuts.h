#pragma once

// Global shortcuts in a Wayland session. The desktop portal holds them where the desktop offers
// one: the user allows each shortcut there, so a shortcut counts as registered only once the
// desktop says it bound it. Without a portal nothing can fire from other programs, and every
// shortcut is unsupported.

#include "desktop/global_hotkeys.h"
#include "desktop/linux/portal_shortcuts.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace gw {

// An accelerator ("CommandOrControl+Shift+Space") in the notation desktops use for the keys they
// are asked for ("CTRL+SHIFT+space"); empty when it names no key.
QString portalTrigger(const QString& accelerator);

class WaylandShortcuts : public QObject {
    Q_OBJECT
public:
    explicit WaylandShortcuts(QDBusConnection bus, QObject* parent = nullptr);

    // The desktop hears of it (with every other shortcut held) on the next turn of the event
    // loop, so the shortcuts registered together are asked for together; settled() tells its
    // answer. An accelerator that names no key is refused at once.
    void add(const QString& accelerator, const ShortcutLabel& label, std::function<void()> onPress);
    void remove(const QString& accelerator);
    void clear();

    bool isBound(const QString& accelerator) const;
    bool isAsked(const QString& accelerator) const;
    std::optional<HotkeyFailure> failure(const QString& accelerator) const;
    // The keys that run a bound accelerator, as the desktop words them; empty when it said none.
    QString givenKeys(const QString& accelerator) const;

Q_SIGNALS:
    // The desktop answered for this accelerator: bound, or failure() says why not; or the keys
    // that run a bound one changed.
    void settled(const QString& accelerator);

private:
    enum class State { Asked, Bound, Refused };
    struct Entry {
        ShortcutLabel label;
        QString trigger;
        std::function<void()> onPress;
        State state = State::Asked;
        HotkeyFailure why = HotkeyFailure::Refused;
        QString given{};
    };

    void askSoon();
    void ask();
    void answer(const QStringList& boundIds, HotkeyFailure otherwise);
    void press(const QString& id);
    void describe(const QString& id, const QString& trigger);

    PortalShortcuts portal_;
    std::map<QString, Entry> entries_;
    bool askQueued_ = false;
};

} // namespace gw
