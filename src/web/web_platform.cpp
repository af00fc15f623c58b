#include "web/web_platform.h"

#include "app/download_type.h"
#include "app/ticker_step.h"
#include "ui/shell/page_windows.h"
#include "web/page_js.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {

Q_LOGGING_CATEGORY(lcWebPlatform, "gladwhirl.web.platform", QtInfoMsg)

namespace {

const std::string PAGE_CAPTURE_OPEN = "gw:capture-open";
const std::string PAGE_CAPTURE_CLOSE = "gw:capture-close";
const std::string PAGE_MINI = "gw:mini";

std::int64_t pageNow() {
    return static_cast<std::int64_t>(std::floor(page::nowMs()));
}

// The press as the page would name it. Qt on a Mac reports Command as Control.
KeyPress keyPressOf(const QKeyEvent& key, Os os) {
    KeyPress press;
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool control = mods & Qt::ControlModifier;
    const bool meta = mods & Qt::MetaModifier;
    press.ctrl = os == Os::MacOs ? meta : control;
    press.meta = os == Os::MacOs ? control : meta;
    press.shift = mods & Qt::ShiftModifier;
    press.alt = mods & Qt::AltModifier;
    const int code = key.key();
    if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        const char letter = static_cast<char>('a' + (code - Qt::Key_A));
        press.key = std::string(1, letter);
        press.code = std::string("Key") + static_cast<char>(letter - 'a' + 'A');
    } else if (code == Qt::Key_Space) {
        press.key = " ";
        press.code = "Space";
    } else {
        press.key = QKeySequence(code).toString().toStdString();
        press.code = press.key;
    }
    return press;
}

int delayUntil(std::int64_t at, std::int64_t now) {
    const std::int64_t wait = std::max<std::int64_t>(0, at - now);
    return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
}

} // namespace

WebPlatform::WebPlatform(PageWindows& windows, QObject* parent)
    : QObject(parent), windows_(windows), os_(detectOs(page::userAgent())) {
    // Key caps read ⌘ or Ctrl by the system the page runs on, not the one it was built on.
    setHostOs(os_);
    previousTick_ = pageNow();
    ticker_.setInterval(static_cast<int>(TICK_MS));
    connect(&ticker_, &QTimer::timeout, this, &WebPlatform::tick);
    ticker_.start();
    qApp->installEventFilter(this);
    applyTray(previousTick_);
}

WebPlatform::~WebPlatform() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void WebPlatform::notify(const std::string& title, const std::string& body) {
    page::notify(title, body);
}

void WebPlatform::scheduleAlarms(const std::vector<Alarm>& alarms) {
    alarmTimers_.clear();
    const std::int64_t now = pageNow();
    for (const Alarm& alarm : alarms) {
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        connect(timer.get(), &QTimer::timeout, this, [this, alarm] {
            if (raisesNotification(alarm, page::lookedAt()))
                notify(alarm.title, alarm.body);
            deliver(kAlarmEvent, alarm.id);
        });
        timer->start(delayUntil(alarm.at, now));
        alarmTimers_.push_back(std::move(timer));
    }
}

// A page hears keys only while it has the keyboard, so every well-formed accelerator is taken.
bool WebPlatform::registerShortcut(const std::string&, const std::string& accelerator,
                                   std::function<void()> callback) {
    shortcuts_.emplace_back(accelerator, std::move(callback));
    shortcutRegistered(accelerator);
    return true;
}

void WebPlatform::unregisterAllShortcuts() {
    shortcuts_.clear();
    shortcutsCleared();
}

void WebPlatform::setTrayStatus(const TrayStatus& status) {
    storeTrayStatus(tray_, status);
    applyTray(pageNow());
}

Platform::Unsubscribe WebPlatform::onTrayAction(std::function<void(const std::string&)>) {
    return [] {};
}

void WebPlatform::showMain() {
    // The page is the main window; the capture overlay over it goes.
    hideSelf();
}

void WebPlatform::setMiniTimerVisible(bool visible) {
    if (visible != windows_.miniOpen())
        page::dispatchPageEvent(PAGE_MINI);
}

bool WebPlatform::isMiniTimerVisible() const {
    return windows_.miniOpen();
}

void WebPlatform::showCapture() {
    page::dispatchPageEvent(PAGE_CAPTURE_OPEN);
}

void WebPlatform::hideCapture() {
    hideSelf();
}

void WebPlatform::hideSelf() {
    if (windows_.captureOpen())
        page::dispatchPageEvent(PAGE_CAPTURE_CLOSE);
}

void WebPlatform::pageEvent(const std::string& event) {
    qCInfo(lcWebPlatform).noquote() << QString::fromStdString(event);
    if (event == PAGE_CAPTURE_OPEN) {
        windows_.setCaptureOpen(true);
        deliver(kCaptureOpenEvent, nullptr);
    } else if (event == PAGE_CAPTURE_CLOSE) {
        windows_.setCaptureOpen(false);
    } else if (event == PAGE_MINI) {
        windows_.setMiniOpen(!windows_.miniOpen());
    }
}

void WebPlatform::broadcast(const std::string& event, const nlohmann::json& payload) {
    deliver(event, payload);
    page::postToOtherTabs(nlohmann::json{{"event", event}, {"payload", payload}}.dump());
}

void WebPlatform::fromOtherTab(const std::string& message) {
    const nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
    if (parsed.is_object() && parsed.contains("event") && parsed["event"].is_string())
        deliver(parsed["event"].get<std::string>(), parsed.value("payload", nlohmann::json()));
}

bool WebPlatform::saveTextFile(const std::string& defaultName, const std::string& contents) {
    page::download(defaultName, std::string(downloadTypeOf(defaultName)), contents);
    return true;
}

void WebPlatform::tick() {
    const std::int64_t now = pageNow();
    if (const auto gap = detectWake(previousTick_, now))
        deliver(kWakeEvent, *gap);
    applyTray(now);
}

void WebPlatform::applyTray(std::int64_t now) {
    const TrayRefresh refresh = refreshTray(tray_.applied, tray_.trayStatus, now);
    if (refresh.windowTitle)
        page::setTitle(refresh.view.windowTitle);
}

bool WebPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    return runShortcut(*static_cast<QKeyEvent*>(event));
}

bool WebPlatform::runShortcut(const QKeyEvent& key) const {
    const KeyPress press = keyPressOf(key, os_);
    for (const auto& [accelerator, run] : shortcuts_) {
        if (matchesHotkey(press, accelerator, os_)) {
            // The shortcut may register the shortcuts afresh: it runs after this loop is done.
            QMetaObject::invokeMethod(const_cast<WebPlatform*>(this), run, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}

} // namespace gw
