#include "desktop/windows/resume_watch_windows.h"

#include "desktop/windows/hidden_window.h"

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
        if (auto* owner = hiddenWindowOwner<ResumeWatch>(window))
            owner->powerEvent(wParam);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

ResumeWatch::ResumeWatch(std::function<void()> onResume, QObject* parent)
    : QObject(parent), onResume_(std::move(onResume)) {
    // A top-level window, never shown: message-only windows get no broadcasts.
    HWND window =
        makeHiddenWindow(WINDOW_CLASS, resumeWindowProc, HiddenWindowKind::TopLevel, this);
    if (!window) {
        qCInfo(lcResume) << "no window for the power broadcast; the clock alone tells a wake";
        return;
    }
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
