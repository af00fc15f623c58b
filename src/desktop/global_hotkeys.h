#pragma once

// System-wide hotkeys. On X11 they are key grabs on the root window through Qt's own xcb
// connection. In a Wayland session (XWayland included, where grabs see only keys pressed in our
// own windows) the desktop portal holds them, where there is one. Elsewhere (offscreen)
// registration answers false and the app carries on.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// An accelerator as X11 sees it: modifier bits (the X11 mask values) and a keysym name for
// XStringToKeysym.
struct X11Accelerator {
    static constexpr std::uint16_t SHIFT = 1;
    static constexpr std::uint16_t CONTROL = 4;
    static constexpr std::uint16_t ALT = 8;
    static constexpr std::uint16_t SUPER = 64;

    std::uint16_t modifiers = 0;
    std::string keysymName;

    bool operator==(const X11Accelerator&) const = default;
};

// Nothing for an empty key or an unknown modifier. "CommandOrControl" is Ctrl here; "Command"
// is the Super key.
std::optional<X11Accelerator> parseX11Accelerator(std::string_view accelerator);

// Why a shortcut could not be registered: the desktop lets no program grab keys (Wayland, no
// X11), the key is unknown or not on this keyboard, another program holds the combination, the
// X server refused for another reason, or the desktop asked the user, who did not allow it.
enum class HotkeyFailure { Unsupported, UnknownKey, Taken, Refused, Declined };

// How a desktop that asks the user shows a shortcut: a stable id and what it does.
struct ShortcutLabel {
    QString id;
    QString description;
};

class WaylandShortcuts;

class GlobalHotkeys : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotkeys(QObject* parent = nullptr);
    ~GlobalHotkeys() override;

    bool isRegistered(const QString& accelerator) const;
    // `onPress` runs on the GUI thread once per press (held-key repeats are dropped). False,
    // with the warning "[gladwhirl] could not register shortcut", when the key is unknown, taken
    // by another program, or the desktop has no X11 connection. Registering an accelerator
    // again replaces the first registration.
    // A desktop that asks the user first answers false without a failure (pending()), and
    // tells its answer later with settled().
    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label = {});
    // Why the latest registration of `accelerator` failed; nothing when it holds or was dropped.
    std::optional<HotkeyFailure> failure(const QString& accelerator) const;
    // Whether the desktop has yet to answer for `accelerator`.
    bool pending(const QString& accelerator) const;
    void unregister(const QString& accelerator);
    void unregisterAll();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void settled(const QString& accelerator);

private:
    struct Grab {
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;
        std::function<void()> onPress;
    };

    // Empty when the grab is refused; `error` says why.
    std::optional<Grab> grab(const QString& accelerator, QString& error, HotkeyFailure& why);
    void ungrab(const Grab& grab);

    void* connection_ = nullptr; // xcb_connection_t*, null without X11
    std::uint32_t root_ = 0;
    std::uint16_t numLockMask_ = 0;
    std::map<QString, Grab> grabs_;
    std::map<QString, HotkeyFailure> failures_;
    // Held keys repeat as release+press pairs with the same time.
    std::map<std::uint8_t, std::uint32_t> lastRelease_;
    std::unique_ptr<WaylandShortcuts> wayland_; // in a Wayland session only
};

} // namespace gw
