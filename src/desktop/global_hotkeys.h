#pragma once

// System-wide hotkeys, as far as the desktop lets a program have them. Each operating system has
// its own way (see makeGlobalHotkeys); where there is none, registration answers false with the
// reason and the app carries on.

#include <QString>

#include <functional>
#include <optional>

namespace gw {

// Why a shortcut could not be registered: the desktop lets no program grab keys (Wayland without
// the portal, no X11, a system not supported yet), the key is unknown or not on this keyboard,
// another program holds the combination, the system refused for another reason, or the desktop
// asked the user, who did not allow it.
enum class HotkeyFailure { Unsupported, UnknownKey, Taken, Refused, Declined };

// How a desktop that asks the user shows a shortcut: a stable id and what it does.
struct ShortcutLabel {
    QString id;
    QString description;
};

class GlobalHotkeys {
public:
    virtual ~GlobalHotkeys() = default;

    virtual bool isRegistered(const QString& accelerator) const = 0;
    // `onPress` runs on the GUI thread once per press (held-key repeats are dropped). False,
    // with the warning "[gladwhirl] could not register shortcut", when the key is unknown, taken
    // by another program, or the desktop offers no global keys. Registering an accelerator
    // again replaces the first registration. A desktop that asks the user first answers false
    // without a failure (pending()), and tells its answer later through onSettled.
    virtual bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                                  const ShortcutLabel& label) = 0;
    // Why the latest registration of `accelerator` failed; nothing when it holds or was dropped.
    virtual std::optional<HotkeyFailure> failure(const QString& accelerator) const = 0;
    // Whether the desktop has yet to answer for `accelerator`.
    virtual bool pending(const QString&) const { return false; }
    // Called with the accelerator once a desktop that asks the user answered for it, and again
    // whenever the keys it gave for it change.
    virtual void onSettled(std::function<void(const QString& accelerator)>) {}
    // The keys a desktop that picks them runs a registered accelerator with, in its own words;
    // empty where the program's own keys hold, or the desktop did not say.
    virtual QString givenKeys(const QString&) const { return {}; }
    virtual void unregister(const QString& accelerator) = 0;
    virtual void unregisterAll() = 0;
};

} // namespace gw
