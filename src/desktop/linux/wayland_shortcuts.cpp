#include "desktop/linux/wayland_shortcuts.h"

#include "core/hotkeys.h"

#include <QTimer>

#include <utility>
#include <vector>

namespace gw {

QString portalTrigger(const QString& accelerator) {
    const auto keys = hotkeyKeys(accelerator.toStdString(), Os::Linux);
    if (!keys)
        return {};
    QStringList parts;
    const std::pair<bool, const char*> modifiers[] = {
        {keys->ctrl, "CTRL"}, {keys->alt, "ALT"}, {keys->shift, "SHIFT"}, {keys->meta, "LOGO"}};
    for (const auto& [held, name] : modifiers) {
        if (held)
            parts.append(QString::fromLatin1(name));
    }
    parts.append(QString::fromStdString(keys->keysym));
    return parts.join(QLatin1Char('+'));
}

WaylandShortcuts::WaylandShortcuts(QDBusConnection bus, QObject* parent)
    : QObject(parent), portal_(std::move(bus)) {
    connect(&portal_, &PortalShortcuts::bound, this,
            [this](const QStringList& ids) { answer(ids, HotkeyFailure::Declined); });
    connect(&portal_, &PortalShortcuts::unavailable, this,
            [this] { answer({}, HotkeyFailure::Unsupported); });
    connect(&portal_, &PortalShortcuts::activated, this, &WaylandShortcuts::press);
    connect(&portal_, &PortalShortcuts::described, this, &WaylandShortcuts::describe);
}

void WaylandShortcuts::add(const QString& accelerator, const ShortcutLabel& label,
                           std::function<void()> onPress) {
    Entry entry{label, portalTrigger(accelerator), std::move(onPress)};
    if (entry.trigger.isEmpty()) {
        entry.state = State::Refused;
        entry.why = HotkeyFailure::UnknownKey;
    }
    const bool asks = entry.state == State::Asked;
    entries_.insert_or_assign(accelerator, std::move(entry));
    if (asks)
        askSoon();
}

void WaylandShortcuts::remove(const QString& accelerator) {
    if (entries_.erase(accelerator) > 0)
        askSoon();
}

void WaylandShortcuts::clear() {
    if (entries_.empty())
        return;
    entries_.clear();
    askSoon();
}

bool WaylandShortcuts::isBound(const QString& accelerator) const {
    const auto found = entries_.find(accelerator);
    return found != entries_.end() && found->second.state == State::Bound;
}

bool WaylandShortcuts::isAsked(const QString& accelerator) const {
    const auto found = entries_.find(accelerator);
    return found != entries_.end() && found->second.state == State::Asked;
}

std::optional<HotkeyFailure> WaylandShortcuts::failure(const QString& accelerator) const {
    const auto found = entries_.find(accelerator);
    if (found == entries_.end() || found->second.state != State::Refused)
        return std::nullopt;
    return found->second.why;
}

QString WaylandShortcuts::givenKeys(const QString& accelerator) const {
    const auto found = entries_.find(accelerator);
    if (found == entries_.end() || found->second.state != State::Bound)
        return {};
    return found->second.given;
}

void WaylandShortcuts::askSoon() {
    if (askQueued_)
        return;
    askQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        askQueued_ = false;
        ask();
    });
}

// A session's shortcuts are bound once, so every change asks afresh for all that are held.
void WaylandShortcuts::ask() {
    std::vector<PortalShortcuts::Shortcut> wanted;
    for (auto& [accelerator, entry] : entries_) {
        if (entry.state == State::Refused && entry.why == HotkeyFailure::UnknownKey)
            continue;
        entry.state = State::Asked;
        wanted.push_back({entry.label.id, entry.label.description, entry.trigger});
    }
    portal_.bind(std::move(wanted));
}

void WaylandShortcuts::answer(const QStringList& boundIds, HotkeyFailure otherwise) {
    std::vector<QString> settled;
    for (auto& [accelerator, entry] : entries_) {
        if (entry.state != State::Asked)
            continue;
        const bool bound = boundIds.contains(entry.label.id);
        entry.state = bound ? State::Bound : State::Refused;
        entry.why = otherwise;
        settled.push_back(accelerator);
    }
    for (const QString& accelerator : settled)
        Q_EMIT this->settled(accelerator);
}

void WaylandShortcuts::press(const QString& id) {
    for (const auto& [accelerator, entry] : entries_) {
        if (entry.state == State::Bound && entry.label.id == id) {
            // A copy: the callback may register the shortcuts again.
            const auto onPress = entry.onPress;
            onPress();
            return;
        }
    }
}

// Told with the answer to a bind, before it settles, and on its own when the user changes keys.
void WaylandShortcuts::describe(const QString& id, const QString& trigger) {
    std::vector<QString> changed;
    for (auto& [accelerator, entry] : entries_) {
        if (entry.label.id != id || entry.given == trigger)
            continue;
        entry.given = trigger;
        if (entry.state == State::Bound)
            changed.push_back(accelerator);
    }
    for (const QString& accelerator : changed)
        Q_EMIT settled(accelerator);
}

} // namespace gw
