#include "desktop/windows/hidden_window.h"

namespace gw {

HWND makeHiddenWindow(const wchar_t* className, WNDPROC procedure, HiddenWindowKind kind,
                      void* owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(instance, className, &windowClass)) {
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = className;
        if (!RegisterClassW(&windowClass))
            return nullptr;
    }
    const bool messageOnly = kind == HiddenWindowKind::MessageOnly;
    HWND window = CreateWindowExW(messageOnly ? 0 : WS_EX_TOOLWINDOW, className, L"",
                                  messageOnly ? 0 : WS_POPUP, 0, 0, 0, 0,
                                  messageOnly ? HWND_MESSAGE : nullptr, nullptr, instance, nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return window;
}

} // namespace gw
