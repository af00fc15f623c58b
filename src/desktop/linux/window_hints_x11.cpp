#include "desktop/window_hints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstring>

namespace gw {
namespace {

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    free(reply);
    return result;
}

// A request to the window manager about a mapped window, as the EWMH convention asks.
void tellWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                       std::array<uint32_t, 5> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data.data(), sizeof(uint32_t) * data.size());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

void keepFloatingWindowOutOfTaskbar(QWindow* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    constexpr uint32_t kAdd = 1;
    constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    tellWindowManager(
        c, id, state,
        {kAdd, atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"), 1, 0});
    tellWindowManager(c, id, atom(c, "_NET_WM_DESKTOP"), {kAllDesktops, 1, 0, 0, 0});
    xcb_flush(c);
}

std::uint32_t keyboardFocusWindow() {
    xcb_connection_t* c = x11Connection();
    if (!c)
        return 0;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply)
        return 0;
    const xcb_window_t focus = reply->focus;
    free(reply);
    return focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT ? 0 : focus;
}

void giveKeyboardFocus(std::uint32_t window) {
    xcb_connection_t* c = x11Connection();
    if (!c || window == 0)
        return;
    // Checked, so that a window closed in the meantime costs one quiet error and not a warning
    // in Qt's event loop.
    const xcb_void_cookie_t cookie =
        xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    free(xcb_request_check(c, cookie));
}

} // namespace gw
