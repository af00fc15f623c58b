#include "desktop/desktop_platform.h"

#include "desktop/os_desktop.h"
#include "recording_desktop.h"

#include <QCoreApplication>

#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Logs each call as "name:argument" in order of arrival, so a test can compare the whole sequence
// at once. Alarms are logged by count only.
class RecordingHost : public HostCommands {
public:
    std::vector<std::string> calls;
    void schedule_alarms(std::vector<Alarm> alarms) override {
        calls.push_back("schedule_alarms:" + std::to_string(alarms.size()));
    }
    void set_tray_status(TrayStatus status) override {
        calls.push_back("set_tray_status:" + status.state);
    }
    void show_main_window() override { calls.push_back("show_main_window"); }
    void set_close_to_taskbar(bool enabled) override {
        calls.push_back(std::string("set_close_to_taskbar:") + (enabled ? "true" : "false"));
    }
    bool save_text_file(const std::string& name, const std::string&) override {
        calls.push_back("save_text_file:" + name);
        // False on purpose: the caller can then see that the host's answer is passed back and not
        // replaced by a success.
        return false;
    }
};

struct DesktopPlatformTest : ::testing::Test {
    DesktopPlatformTest()
        : platform(host, *hotkeys, notifications,
                   PlatformWindows{[this](const QString& label) -> QWindow* {
                                       if (label == QLatin1String("mini"))
                                           return &mini;
                                       if (label == QLatin1String("capture"))
                                           return &capture;
                                       return nullptr;
                                   },
                                   [this](QWindow* w) {
                                       floated.push_back(w);
                                       w->show();
                                   },
                                   [this](QWindow* w) { centred.push_back(w); },
                                   [this] { return otherAppFocus; },
                                   [this](std::uint32_t w) { focusedAgain.push_back(w); }}) {}
    RecordingHost host;
    // This system's own hotkeys: offscreen Linux cannot grab a key; Windows can.
    std::unique_ptr<GlobalHotkeys> hotkeys = makeGlobalHotkeys();
    test::RecordingNotifications notifications;
    QWindow mini;
    QWindow capture;
    std::vector<QWindow*> floated;
    std::vector<QWindow*> centred;
    std::uint32_t otherAppFocus = 0;
    std::vector<std::uint32_t> focusedAgain;
    DesktopPlatform platform;
};

TEST_F(DesktopPlatformTest, CommandsGoToTheHost) {
    platform.scheduleAlarms({Alarm{}, Alarm{}});
    TrayStatus paused;
    paused.state = "paused";
    platform.setTrayStatus(paused);
    platform.showMain();
    platform.setCloseToTaskbar(true);
    EXPECT_FALSE(platform.saveTextFile("gladwhirl-history-2024-03-12.csv", "x"));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"schedule_alarms:2", "set_tray_status:paused",
                                        "show_main_window", "set_close_to_taskbar:true",
                                        "save_text_file:gladwhirl-history-2024-03-12.csv"}));
    EXPECT_EQ(platform.kind(), "desktop");
    EXPECT_EQ(platform.os(), GW_TEST_OS);
}

// Each subscription returns a function that ends it. After all four have been called, a repeated
// alarm must leave the count at four.
TEST_F(DesktopPlatformTest, HostEventsReachTheirSubscribers) {
    std::vector<std::string> seen;
    auto a = platform.onAlarm([&](const std::string& id) { seen.push_back("alarm " + id); });
    auto w =
        platform.onWake([&](std::int64_t gap) { seen.push_back("wake " + std::to_string(gap)); });
    auto t = platform.onTrayAction([&](const std::string& id) { seen.push_back("tray " + id); });
    auto b =
        platform.listen("capture-blur", [&](const nlohmann::json&) { seen.push_back("blur"); });
    platform.deliverAlarm(QStringLiteral("bell:b1"));
    platform.deliverWake(300000);
    platform.deliverTrayAction(QStringLiteral("start_pause"));
    platform.deliverCaptureBlur();
    EXPECT_EQ(seen, (std::vector<std::string>{"alarm bell:b1", "wake 300000", "tray start_pause",
                                              "blur"}));
    a();
    w();
    t();
    b();
    platform.deliverAlarm(QStringLiteral("bell:b1"));
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(DesktopPlatformTest, BroadcastReachesEveryListenerOnceAndUnsubscribeHolds) {
    std::vector<nlohmann::json> got;
    auto first = platform.listen("timer-state", [&](const nlohmann::json& p) { got.push_back(p); });
    // Unsubscribed before anything was sent: never called.
    platform.listen("timer-state", [&](const nlohmann::json&) { got.push_back("late"); })();
    // A listener that removes another one during delivery.
    Platform::Unsubscribe third;
    // Captures third by reference, because the listener it removes is only registered on the next
    // line. Since second was registered first, the removal happens before third's turn.
    auto second = platform.listen("timer-state", [&](const nlohmann::json&) { third(); });
    third = platform.listen("timer-state", [&](const nlohmann::json&) { got.push_back("third"); });
    platform.listen("other", [&](const nlohmann::json&) { got.push_back("other"); });

    platform.broadcast("timer-state", {{"active", nullptr}});
    // Only the first listener's payload arrives. "third" is absent although it was subscribed when
    // the broadcast began, so a removal during delivery counts at once; "other" listens to a
    // different event name.
    EXPECT_EQ(got, (std::vector<nlohmann::json>{{{"active", nullptr}}}));

    first();
    first(); // harmless twice
}

TEST_F(DesktopPlatformTest, UnsubscribeAfterThePlatformIsGoneDoesNothing) {
    Platform::Unsubscribe unsubscribe;
    {
        RecordingHost otherHost;
        DesktopPlatform other(otherHost, *hotkeys, notifications, {});
        unsubscribe = other.listen("x", [](const nlohmann::json&) {});
    }
    unsubscribe();
}

TEST_F(DesktopPlatformTest, MiniTimerAndCaptureWindows) {
    EXPECT_FALSE(platform.isMiniTimerVisible());
    platform.setMiniTimerVisible(true);
    EXPECT_TRUE(platform.isMiniTimerVisible());
    platform.setMiniTimerVisible(false);
    EXPECT_FALSE(platform.isMiniTimerVisible());

    int opened = 0;
    auto unsubscribe = platform.listen("capture-open", [&](const nlohmann::json&) { ++opened; });
    platform.showCapture();
    EXPECT_TRUE(capture.isVisible());
    // One entry, although the mini timer was shown earlier: it is not centred.
    EXPECT_EQ(centred, std::vector<QWindow*>{&capture});
    // Only the capture window takes the focus; the mini timer shows without it.
    EXPECT_EQ(floated, std::vector<QWindow*>{&capture});
    EXPECT_EQ(opened, 1);
    platform.hideCapture();
    EXPECT_FALSE(capture.isVisible());
    unsubscribe();
}

// The window to return to is the one that had the focus when the capture opened. It changes to 0x1
// before the hide, and 0x2a00007 is still the one that gets it back.
TEST_F(DesktopPlatformTest, ClosingTheCaptureGivesAnotherAppItsKeyboardBack) {
    otherAppFocus = 0x2a00007;
    platform.showCapture();
    otherAppFocus = 0x1;
    platform.hideCapture();
    EXPECT_EQ(focusedAgain, std::vector<std::uint32_t>{0x2a00007});

    // Nothing to give back when it could not be told who had it.
    focusedAgain.clear();
    otherAppFocus = 0;
    platform.showCapture();
    platform.hideCapture();
    EXPECT_TRUE(focusedAgain.empty());
}

TEST_F(DesktopPlatformTest, MissingWindowsDoNothing) {
    RecordingHost otherHost;
    DesktopPlatform bare(otherHost, *hotkeys, notifications, {});
    bare.setMiniTimerVisible(true);
    EXPECT_FALSE(bare.isMiniTimerVisible());
    int opened = 0;
    auto unsubscribe = bare.listen("capture-open", [&](const nlohmann::json&) { ++opened; });
    bare.showCapture();
    bare.hideCapture();
    EXPECT_EQ(opened, 0);
    unsubscribe();
}

// A registration that fails, as every one does where the desktop grabs no keys (Wayland,
// offscreen Linux): the settings hear which accelerator and why, and which shortcut the
// application left out, even when they ask long after.
TEST_F(DesktopPlatformTest, ShortcutsThatCouldNotBeRegisteredAreReportedWithTheirReason) {
    // A modifier no keyboard has: refused everywhere, for the first reason each system finds
    // (offscreen Linux grabs nothing at all).
#ifdef _WIN32
    const char* reason = "unknown-key";
#else
    const char* reason = "unsupported";
#endif
    std::vector<nlohmann::json> early;
    platform.listen("shortcut-status", [&](const nlohmann::json& s) { early.push_back(s); });
    EXPECT_FALSE(platform.registerShortcut("hotkeyStartPause", "Hyper+P", [] {}));
    platform.skipShortcut("hotkeyCapture", "duplicate");
    const nlohmann::json failed = {{"refused", {{"Hyper+P", reason}}},
                                   {"skipped", {{"hotkeyCapture", "duplicate"}}}};
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early.back(), failed);

    nlohmann::json late;
    platform.listen("shortcut-status", [&](const nlohmann::json& s) { late = s; });
    EXPECT_EQ(late, failed);

    platform.unregisterAllShortcuts();
    EXPECT_EQ(late, (nlohmann::json{{"refused", nlohmann::json::object()},
                                    {"skipped", nlohmann::json::object()}}));
}

// A desktop that asks the user first and picks the keys itself, answering when the test says.
class AskingHotkeys : public GlobalHotkeys {
public:
    std::map<QString, QString> given;
    std::set<QString> asked;
    std::set<QString> declined;
    std::function<void(const QString&)> settled;

    bool isRegistered(const QString& keys) const override { return given.contains(keys); }
    bool registerShortcut(const QString& keys, std::function<void()>,
                          const ShortcutLabel&) override {
        asked.insert(keys);
        return false;
    }
    std::optional<HotkeyFailure> failure(const QString& keys) const override {
        return declined.contains(keys) ? std::optional(HotkeyFailure::Declined) : std::nullopt;
    }
    bool pending(const QString& keys) const override { return asked.contains(keys); }
    void onSettled(std::function<void(const QString&)> callback) override {
        settled = std::move(callback);
    }
    QString givenKeys(const QString& keys) const override {
        const auto found = given.find(keys);
        return found == given.end() ? QString() : found->second;
    }
    void unregister(const QString&) override {}
    void unregisterAll() override {}

    void answer(const QString& keys, std::optional<QString> bound) {
        asked.erase(keys);
        given.erase(keys);
        declined.erase(keys);
        if (bound)
            given[keys] = *bound;
        else
            declined.insert(keys);
        settled(keys);
    }
};

TEST(DesktopPlatformAsking, TheStatusFollowsTheDesktopsAnswerAndTheKeysItGave) {
    RecordingHost host;
    AskingHotkeys hotkeys;
    test::RecordingNotifications notifications;
    DesktopPlatform platform(host, hotkeys, notifications, {});
    nlohmann::json status;
    platform.listen("shortcut-status", [&](const nlohmann::json& s) { status = s; });
    const std::string keys = "CommandOrControl+Shift+Space";
    const QString qKeys = QString::fromStdString(keys);

    // Asked, not answered yet: nothing is refused and no keys are told.
    EXPECT_FALSE(platform.registerShortcut("hotkeyCapture", keys, [] {}));
    EXPECT_EQ(shortcutStatusReason(status, "hotkeyCapture", keys), "");
    EXPECT_EQ(shortcutGivenKeys(status, keys), "");

    struct Step {
        const char* what;
        std::optional<QString> bound;
        const char* reason;
        const char* given;
    };
    const Step steps[] = {
        {"bound with the keys asked for", QString("CTRL+SHIFT+space"), "", "CTRL+SHIFT+space"},
        {"the user gave other keys", QString("Ctrl+Alt+K"), "", "Ctrl+Alt+K"},
        {"the user took the keys away", QString(), "", ""},
        {"the user turned it off", std::nullopt, "declined", ""},
        {"allowed again", QString("Ctrl+Alt+K"), "", "Ctrl+Alt+K"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        hotkeys.answer(qKeys, step.bound);
        EXPECT_EQ(shortcutStatusReason(status, "hotkeyCapture", keys), step.reason);
        EXPECT_EQ(shortcutGivenKeys(status, keys), step.given);
    }

    // Registered afresh, the keys told before are forgotten with the rest.
    platform.unregisterAllShortcuts();
    EXPECT_EQ(shortcutGivenKeys(status, keys), "");
}

} // namespace
} // namespace gw
