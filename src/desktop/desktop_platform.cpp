#include "desktop/desktop_platform.h"

#include "core/hotkey_clash.h"
#include "core/hotkeys.h"
#include "core/texts.h"
#include "desktop/os_desktop.h"

#include <QVariant>

namespace gw {
namespace {

// Host events only the desktop has.
const std::string TRAY_EVENT = "tray-action";
const std::string CAPTURE_BLUR_EVENT = "capture-blur";

std::string_view reasonName(HotkeyFailure failure) {
    switch (failure) {
    case HotkeyFailure::Unsupported:
        return kHotkeyUnsupported;
    case HotkeyFailure::UnknownKey:
        return kHotkeyUnknownKey;
    case HotkeyFailure::Taken:
        return kHotkeyTaken;
    case HotkeyFailure::Declined:
        return kHotkeyDeclined;
    case HotkeyFailure::Refused:
        break;
    }
    return kHotkeyRefused;
}

// What a desktop that asks the user shows for the shortcut of each setting.
ShortcutLabel shortcutLabel(const std::string& setting) {
    const bool capture = setting == "hotkeyCapture";
    return {
        QString::fromLatin1(capture ? "capture" : "start-pause"),
        QString::fromStdString(t(capture ? "shortcutNames.capture" : "shortcutNames.startPause"))};
}

} // namespace

DesktopPlatform::DesktopPlatform(HostCommands& host, GlobalHotkeys& hotkeys,
                                 Notifications& notifications, PlatformWindows windows)
    : host_(host), hotkeys_(hotkeys), notifications_(notifications), windows_(std::move(windows)) {
    hotkeys_.onSettled([this](const QString& accelerator) { shortcutSettled(accelerator); });
}

DesktopPlatform::~DesktopPlatform() {
    hotkeys_.onSettled({});
}

std::string DesktopPlatform::os() const {
    return std::string(osName(hostOs()));
}

// Desktops ask no permission for notifications, so the check always comes out granted.
void DesktopPlatform::notify(const std::string& title, const std::string& body) {
    notifications_.show(QString::fromStdString(title), QString::fromStdString(body));
}

void DesktopPlatform::scheduleAlarms(const std::vector<Alarm>& alarms) {
    host_.schedule_alarms(alarms);
}

bool DesktopPlatform::registerShortcut(const std::string& name, const std::string& accelerator,
                                       std::function<void()> callback) {
    const QString keys = QString::fromStdString(accelerator);
    const bool registered =
        hotkeys_.registerShortcut(keys, std::move(callback), shortcutLabel(name));
    if (registered) {
        shortcutRegistered(accelerator);
    } else if (!hotkeys_.pending(keys)) {
        const HotkeyFailure failure = hotkeys_.failure(keys).value_or(HotkeyFailure::Refused);
        shortcutRefused(accelerator, std::string(reasonName(failure)));
    } else {
        tellShortcutStatus();
    }
    return registered;
}

void DesktopPlatform::shortcutSettled(const QString& accelerator) {
    const std::string keys = accelerator.toStdString();
    if (hotkeys_.isRegistered(accelerator)) {
        shortcutRegistered(keys, hotkeys_.givenKeys(accelerator).toStdString());
    } else {
        const HotkeyFailure failure =
            hotkeys_.failure(accelerator).value_or(HotkeyFailure::Refused);
        shortcutRefused(keys, std::string(reasonName(failure)));
    }
}

void DesktopPlatform::unregisterAllShortcuts() {
    hotkeys_.unregisterAll();
    shortcutsCleared();
}

void DesktopPlatform::setTrayStatus(const TrayStatus& status) {
    host_.set_tray_status(status);
}

Platform::Unsubscribe
DesktopPlatform::onTrayAction(std::function<void(const std::string&)> callback) {
    return subscribe(TRAY_EVENT, [callback = std::move(callback)](const nlohmann::json& action) {
        callback(action.get<std::string>());
    });
}

void DesktopPlatform::showMain() {
    host_.show_main_window();
}

void DesktopPlatform::setCloseToTaskbar(bool enabled) {
    host_.set_close_to_taskbar(enabled);
}

QWindow* DesktopPlatform::window(const char* label) const {
    return windows_.find ? windows_.find(QString::fromLatin1(label)) : nullptr;
}

void DesktopPlatform::setMiniTimerVisible(bool visible) {
    QWindow* mini = window("mini");
    if (!mini) {
        return;
    }
    if (!visible) {
        mini->hide();
        return;
    }
    // The mini timer often appears as a block starts in the main window; the keyboard focus
    // stays where the user is typing. Without this property X11 window managers focus it anyway.
    mini->setProperty("_q_showWithoutActivating", true);
    mini->show();
    mini->raise();
}

bool DesktopPlatform::isMiniTimerVisible() const {
    const QWindow* mini = window("mini");
    return mini && mini->isVisible();
}

bool DesktopPlatform::keepsWindowsOnTop() const {
    return windowsStayOnTop();
}

void DesktopPlatform::showCapture() {
    const QWindow* main = window("main");
    focusBeforeCapture_ = windows_.focusedWindow ? windows_.focusedWindow() : 0;
    // The desktop's own answer first: Qt can still count the main window as active after
    // another application took the keyboard without the window manager's help.
    mainHadFocus_ = main && (focusBeforeCapture_ != 0 ? focusBeforeCapture_ == main->winId()
                                                      : main->isActive());
    QWindow* capture = window("capture");
    if (!capture) {
        return;
    }
    if (windows_.centre) {
        windows_.centre(capture);
    }
    if (windows_.showFloating) {
        windows_.showFloating(capture);
    }
    deliver(kCaptureOpenEvent, nullptr);
}

void DesktopPlatform::hideCapture() {
    QWindow* main = window("main");
    if (!mainHadFocus_ && focusBeforeCapture_ != 0 && windows_.focusWindow) {
        // Another application had the keyboard: it gets it back, as the user left it. Before
        // the hide, or the window manager hands the focus of the vanishing window elsewhere.
        windows_.focusWindow(focusBeforeCapture_);
    }
    hideSelf();
    if (main && mainHadFocus_) {
        main->requestActivate();
    }
}

void DesktopPlatform::hideSelf() {
    if (QWindow* capture = window("capture")) {
        capture->hide();
    }
}

void DesktopPlatform::broadcast(const std::string& event, const nlohmann::json& payload) {
    deliver(event, payload);
}

bool DesktopPlatform::saveTextFile(const std::string& defaultName, const std::string& contents) {
    return host_.save_text_file(defaultName, contents);
}

void DesktopPlatform::deliverAlarm(const QString& id) {
    deliver(kAlarmEvent, id.toStdString());
}

void DesktopPlatform::deliverWake(qint64 gapMs) {
    deliver(kWakeEvent, std::int64_t{gapMs});
}

void DesktopPlatform::deliverTrayAction(const QString& action) {
    deliver(TRAY_EVENT, action.toStdString());
}

void DesktopPlatform::deliverCaptureBlur() {
    deliver(CAPTURE_BLUR_EVENT, nullptr);
}

} // namespace gw
