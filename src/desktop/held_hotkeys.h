#pragma once

// What every system's own key grabs do alike: the callback of each accelerator held, why the
// latest attempt at one failed, letting keys go, and a press that runs its callback on the next
// turn of the event loop. `Grab` is what the system needs to let the keys go again.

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

template <class Grab> class HeldHotkeys : public GlobalHotkeys {
public:
    bool isRegistered(const QString& accelerator) const override {
        return held_.contains(accelerator);
    }

    std::optional<HotkeyFailure> failure(const QString& accelerator) const override {
        const auto found = failures_.find(accelerator);
        return found == failures_.end() ? std::nullopt : std::optional(found->second);
    }

    void unregister(const QString& accelerator) override {
        failures_.erase(accelerator);
        const auto found = held_.find(accelerator);
        if (found == held_.end())
            return;
        letGo(found->second.grab);
        held_.erase(found);
    }

    // Each system's destructor calls it, while its letGo is still there to call.
    void unregisterAll() override {
        for (const auto& [accelerator, held] : held_)
            letGo(held.grab);
        held_.clear();
        failures_.clear();
    }

protected:
    bool holdsAny() const { return !held_.empty(); }

    void hold(const QString& accelerator, Grab grab, std::function<void()> onPress) {
        held_.insert_or_assign(accelerator, Held{std::move(grab), std::move(onPress)});
    }

    void refuse(const QString& accelerator, HotkeyFailure why, const QString& reason) {
        warnNotRegistered(accelerator, reason);
        failures_[accelerator] = why;
    }

    // The accelerator whose grab `matches`, if one is held.
    std::optional<QString> heldFor(const std::function<bool(const Grab&)>& matches) const {
        for (const auto& [accelerator, held] : held_) {
            if (matches(held.grab))
                return accelerator;
        }
        return std::nullopt;
    }

    // Not inside the system's dispatch: the callback may open windows. Looked up again then,
    // since whoever registered it may have unregistered and gone meanwhile. `owner` is this
    // object as the event loop knows it.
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

    // The system lets the keys of `grab` go.
    virtual void letGo(const Grab& grab) = 0;

    std::map<QString, Held> held_;
    std::map<QString, HotkeyFailure> failures_;
};

} // namespace gw
