#pragma once

// System-wide hotkeys on Linux: key grabs on the X11 root window through Qt's own xcb
// connection; elsewhere (Wayland, offscreen) registration answers false and the app carries on.

#include "desktop/global_hotkeys.h"
#include "desktop/held_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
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

// The keys grabbed on the root window for one accelerator.
struct X11KeyGrab {
    std::uint8_t keycode = 0;
    std::uint16_t modifiers = 0;
};

class X11GlobalHotkeys : public QObject,
                         public QAbstractNativeEventFilter,
                         public HeldHotkeys<X11KeyGrab> {
    Q_OBJECT
public:
    explicit X11GlobalHotkeys(QObject* parent = nullptr);
    ~X11GlobalHotkeys() override;

    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    using Grab = X11KeyGrab;

    // Empty when the grab is refused; `error` says why.
    std::optional<Grab> grab(const QString& accelerator, QString& error, HotkeyFailure& why);
    void letGo(const Grab& grab) override;

    void* connection_ = nullptr; // xcb_connection_t*, null without X11
    std::uint32_t root_ = 0;
    std::uint16_t numLockMask_ = 0;
    // Held keys repeat as release+press pairs with the same time.
    std::map<std::uint8_t, std::uint32_t> lastRelease_;
};

} // namespace gw
