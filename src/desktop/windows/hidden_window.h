#pragma once

#include <windows.h>

namespace gw {

// What a hidden window hears: a message-only window gets what is posted to it (hotkeys) but no
// broadcasts; a top-level window that is never shown gets both.
enum class HiddenWindowKind { MessageOnly, TopLevel };

// A window never shown, of a class registered on first use, carrying `owner` for its window
// procedure; null when Windows refuses it (GetLastError says why).
HWND makeHiddenWindow(const wchar_t* className, WNDPROC procedure, HiddenWindowKind kind,
                      void* owner);

// The owner given to makeHiddenWindow, or null before it is set.
template <typename Owner> Owner* hiddenWindowOwner(HWND window) {
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace gw
