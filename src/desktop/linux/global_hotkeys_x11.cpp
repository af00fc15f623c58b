#include "desktop/linux/global_hotkeys_x11.h"

// Before Xlib, whose KeyPress macro would replace the type of that name.
#include "core/hotkeys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

// Xlib only for XStringToKeysym; its macros (None, Status, …) must not leak out of this file.
#include <X11/Xlib.h>

#include <memory>
#include <utility>

namespace gw {

namespace {

constexpr std::uint16_t LOCK_MASK = XCB_MOD_MASK_LOCK;
constexpr std::uint16_t MATCHED_MODIFIERS =
    X11Accelerator::SHIFT | X11Accelerator::CONTROL | X11Accelerator::ALT | X11Accelerator::SUPER;
constexpr std::uint8_t BAD_ACCESS = 10;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};
using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter>;

std::optional<std::uint8_t> keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
    KeySymbols symbols(xcb_key_symbols_alloc(connection));
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
        xcb_key_symbols_get_keycode(symbols.get(), keysym), &std::free);
    if (!codes || codes.get()[0] == XCB_NO_SYMBOL)
        return std::nullopt;
    return codes.get()[0];
}

// NumLock's modifier bit differs between keymaps; read it from the modifier map.
std::uint16_t numLockMask(xcb_connection_t* connection) {
    const auto numLock = keycodeOf(connection, XStringToKeysym("Num_Lock"));
    if (!numLock)
        return 0;
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr),
        &std::free);
    if (!reply)
        return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (codes[modifier * perModifier + i] == *numLock)
                return static_cast<std::uint16_t>(1u << modifier);
        }
    }
    return 0;
}

} // namespace

std::optional<X11Accelerator> parseX11Accelerator(std::string_view accelerator) {
    // The same reading as the rule that tells two hotkeys apart, so both agree on the keys.
    const auto keys = hotkeyKeys(accelerator, Os::Linux);
    if (!keys)
        return std::nullopt;
    X11Accelerator parsed;
    parsed.keysymName = keys->keysym;
    const std::pair<bool, std::uint16_t> bits[] = {{keys->ctrl, X11Accelerator::CONTROL},
                                                   {keys->shift, X11Accelerator::SHIFT},
                                                   {keys->alt, X11Accelerator::ALT},
                                                   {keys->meta, X11Accelerator::SUPER}};
    for (const auto& [held, bit] : bits) {
        if (held)
            parsed.modifiers |= bit;
    }
    return parsed;
}

X11GlobalHotkeys::X11GlobalHotkeys(QObject* parent) : QObject(parent) {
    auto* connection = x11Connection();
    if (!connection) {
        qCInfo(lcHotkeys) << "no X11 connection; global hotkeys are off on"
                          << QGuiApplication::platformName();
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    numLockMask_ = numLockMask(connection);
    qGuiApp->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys() {
    unregisterAll();
    if (connection_)
        qGuiApp->removeNativeEventFilter(this);
}

bool X11GlobalHotkeys::registerShortcut(const QString& accelerator, std::function<void()> onPress,
                                        const ShortcutLabel&) {
    unregister(accelerator);
    QString error;
    HotkeyFailure why{};
    auto made = grab(accelerator, error, why);
    if (!made) {
        refuse(accelerator, why, error);
        return false;
    }
    hold(accelerator, *made, std::move(onPress));
    return true;
}

std::optional<X11GlobalHotkeys::Grab> X11GlobalHotkeys::grab(const QString& accelerator,
                                                             QString& error, HotkeyFailure& why) {
    auto* connection = static_cast<xcb_connection_t*>(connection_);
    if (!connection) {
        error = QStringLiteral("no X11 connection");
        why = HotkeyFailure::Unsupported;
        return std::nullopt;
    }
    const auto parsed = parseX11Accelerator(accelerator.toStdString());
    if (!parsed) {
        error = QStringLiteral("unknown modifier or missing key");
        why = HotkeyFailure::UnknownKey;
        return std::nullopt;
    }
    const KeySym keysym = XStringToKeysym(parsed->keysymName.c_str());
    if (keysym == NoSymbol) {
        error = QStringLiteral("unknown key");
        why = HotkeyFailure::UnknownKey;
        return std::nullopt;
    }
    const auto keycode = keycodeOf(connection, static_cast<xcb_keysym_t>(keysym));
    if (!keycode) {
        error = QStringLiteral("key not on this keyboard");
        why = HotkeyFailure::UnknownKey;
        return std::nullopt;
    }
    Grab made{*keycode, parsed->modifiers};
    // Caps Lock and Num Lock must not stop the hotkey: grab every combination with them.
    const std::uint16_t extras[] = {0, LOCK_MASK, numLockMask_,
                                    static_cast<std::uint16_t>(LOCK_MASK | numLockMask_)};
    for (const std::uint16_t extra : extras) {
        const auto cookie =
            xcb_grab_key_checked(connection, 0, root_, made.modifiers | extra, made.keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (auto* failure = xcb_request_check(connection, cookie)) {
            const bool taken = failure->error_code == BAD_ACCESS;
            std::free(failure);
            letGo(made);
            error = taken ? QStringLiteral("already taken by another program")
                          : QStringLiteral("refused by the X server");
            why = taken ? HotkeyFailure::Taken : HotkeyFailure::Refused;
            return std::nullopt;
        }
    }
    return made;
}

void X11GlobalHotkeys::letGo(const Grab& made) {
    auto* connection = static_cast<xcb_connection_t*>(connection_);
    if (!connection)
        return;
    const std::uint16_t extras[] = {0, LOCK_MASK, numLockMask_,
                                    static_cast<std::uint16_t>(LOCK_MASK | numLockMask_)};
    for (const std::uint16_t extra : extras)
        xcb_ungrab_key(connection, made.keycode, root_, made.modifiers | extra);
    xcb_flush(connection);
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !holdsAny())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & ~0x80;
    if (type == XCB_KEY_RELEASE) {
        // Releases arrive with the modifiers already cleared: match by keycode only.
        const auto* release = static_cast<const xcb_key_release_event_t*>(message);
        lastRelease_[release->detail] = release->time;
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    if (press->root != root_ || press->event != root_)
        return false;
    const auto released = lastRelease_.find(press->detail);
    if (released != lastRelease_.end() && released->second == press->time)
        return true; // auto-repeat of a held key
    const std::uint16_t modifiers = press->state & MATCHED_MODIFIERS;
    const auto pressed = heldFor([press, modifiers](const Grab& made) {
        return made.keycode == press->detail && made.modifiers == modifiers;
    });
    if (!pressed)
        return false;
    pressLater(this, *pressed);
    return true;
}

} // namespace gw
