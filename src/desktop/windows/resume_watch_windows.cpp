#include "desktop/windows/resume_watch_windows.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <utility>

#include <windows.h>

namespace gw {

Q_LOGGING_CATEGORY(lcResume, "gladwhirl.resume", QtInfoMsg)

namespace {

constexpr wchar_t WINDOW_CLASS[] = L"GladwhirlResumeWatch";

LRESULT CALLBACK resumeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_POWERBROADCAST) {
        if (auto* owner =
                reinterpret_cast<ResumeWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            owner->powerEvent(wParam);
        }
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window, never shown: message-only windows get no broadcasts.
HWND makeResumeWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(instance, WINDOW_CLASS, &windowClass)) {
        windowClass.lpfnWndProc = resumeWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = WINDOW_CLASS;
        if (!RegisterClassW(&windowClass))
            return nullptr;
    }
    return CreateWindowExW(WS_EX_TOOLWINDOW, WINDOW_CLASS, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                           nullptr, instance, nullptr);
}

} // namespace

ResumeWatch::ResumeWatch(std::function<void()> onResume, QObject* parent)
    : QObject(parent), onResume_(std::move(onResume)) {
    HWND window = makeResumeWindow();
    if (!window) {
        qCInfo(lcResume) << "no window for the power broadcast; the clock alone tells a wake";
        return;
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = window;
}

ResumeWatch::~ResumeWatch() {
    if (window_)
        DestroyWindow(static_cast<HWND>(window_));
}

void ResumeWatch::powerEvent(unsigned long long event) {
    // Every resume, by the user or by a timer, says "automatic"; the user's adds a second one.
    if (event != PBT_APMRESUMEAUTOMATIC)
        return;
    // Later, not inside the window procedure of a sent message.
    QMetaObject::invokeMethod(
        this, [this] { onResume_(); }, Qt::QueuedConnection);
}

} // namespace gw
