#pragma once

// What every system's own key grabs keep alike: the callback of each accelerator held, why the
// latest attempt at one failed, and a press that runs its callback on the next turn of the event
// loop. `Grab` is what the system needs to let the keys go again.

#include "desktop/global_hotkeys.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace gw {

Q_DECLARE_LOGGING_CATEGORY(lcHotkeys)

// Says why a shortcut could not be registered, as the host's log readers look for it.
void warnNotRegistered(const QString& accelerator, const QString& reason);

template <class Grab> class HotkeyBook {
public:
    bool empty() const { return held_.empty(); }
    bool holds(const QString& accelerator) const { return held_.contains(accelerator); }

    std::optional<HotkeyFailure> failure(const QString& accelerator) const {
        const auto found = failures_.find(accelerator);
        return found == failures_.end() ? std::nullopt : std::optional(found->second);
    }

    void hold(const QString& accelerator, Grab grab, std::function<void()> onPress) {
        held_.insert_or_assign(accelerator, Held{std::move(grab), std::move(onPress)});
    }

    void refuse(const QString& accelerator, HotkeyFailure why, const QString& reason) {
        warnNotRegistered(accelerator, reason);
        failures_[accelerator] = why;
    }

    // Forgets the accelerator, and hands back its grab for the system to let go.
    std::optional<Grab> release(const QString& accelerator) {
        failures_.erase(accelerator);
        const auto found = held_.find(accelerator);
        if (found == held_.end())
            return std::nullopt;
        Grab grab = std::move(found->second.grab);
        held_.erase(found);
        return grab;
    }

    // Forgets every accelerator; `letGo` sees each grab first.
    void releaseAll(const std::function<void(const Grab&)>& letGo) {
        for (const auto& [accelerator, held] : held_)
            letGo(held.grab);
        held_.clear();
        failures_.clear();
    }

    // The accelerator whose grab `matches`, if one is held.
    std::optional<QString> find(const std::function<bool(const Grab&)>& matches) const {
        for (const auto& [accelerator, held] : held_) {
            if (matches(held.grab))
                return accelerator;
        }
        return std::nullopt;
    }

    // Not inside the system's dispatch: the callback may open windows. Looked up again then,
    // since whoever registered it may have unregistered and gone meanwhile. `owner` holds the book.
    void pressLater(QObject* owner, const QString& accelerator) {
        QMetaObject::invokeMethod(
            owner,
            [this, accelerator] {
                const auto still = held_.find(accelerator);
                if (still == held_.end())
                    return;
                // A copy: the callback may register the hotkeys again.
                const auto onPress = still->second.onPress;
                onPress();
            },
            Qt::QueuedConnection);
    }

private:
    struct Held {
        Grab grab;
        std::function<void()> onPress;
    };

    std::map<QString, Held> held_;
    std::map<QString, HotkeyFailure> failures_;
};

} // namespace gw
