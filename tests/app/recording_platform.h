#pragma once

// A Platform that only remembers what it was asked, and lets a test fire the host's events.

#include <map>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/shortcut_status.h"

namespace gw::test {

class RecordingPlatform : public Platform {
public:
    // Every call in order, as "name" or "name:argument", for tests that check sequences.
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> notifications;
    std::vector<std::vector<Alarm>> alarmBatches;
    std::vector<TrayStatus> trayStatuses;
    std::map<std::string, std::function<void()>> shortcuts;
    // The setting each registered accelerator was named by.
    std::map<std::string, std::string> shortcutSettings;
    std::vector<std::pair<std::string, nlohmann::json>> broadcasts;
    std::vector<std::pair<std::string, std::string>> savedFiles;
    bool miniVisible = false;
    // Whether the desktop lets a window stay above the others.
    bool onTop = true;
    bool saveAnswer = true;
    // Accelerators that registerShortcut refuses, reported as "refused" in the shortcut status.
    std::vector<std::string> refusedShortcuts;
    // The shortcut status as the desktop keeps it: since the last unregisterAllShortcuts.
    ShortcutStatus shortcutStatus;

    // "web" stands in for the page's platform.
    std::string platformKind = "desktop";

    std::string kind() const override { return platformKind; }
    std::string os() const override { return "linux"; }

    void notify(const std::string& title, const std::string& body) override {
        calls.push_back("notify");
        notifications.emplace_back(title, body);
    }
    void scheduleAlarms(const std::vector<Alarm>& alarms) override {
        calls.push_back("scheduleAlarms");
        alarmBatches.push_back(alarms);
    }
    Unsubscribe onAlarm(std::function<void(const std::string&)> callback) override {
        return subscribe(alarmListeners_, std::move(callback));
    }
    Unsubscribe onWake(std::function<void(std::int64_t)> callback) override {
        return subscribe(wakeListeners_, std::move(callback));
    }
    bool registerShortcut(const std::string& name, const std::string& accelerator,
                          std::function<void()> callback) override {
        calls.push_back("registerShortcut:" + accelerator);
        shortcutSettings[accelerator] = name;
        for (const auto& refused : refusedShortcuts) {
            if (refused == accelerator) {
                shortcutStatus.refused(accelerator, "refused");
                tellShortcutStatus();
                return false;
            }
        }
        shortcuts[accelerator] = std::move(callback);
        return true;
    }
    void skipShortcut(const std::string& name, const std::string& reason) override {
        calls.push_back("skipShortcut:" + name + ":" + reason);
        shortcutStatus.skipped(name, reason);
        tellShortcutStatus();
    }
    void unregisterAllShortcuts() override {
        calls.push_back("unregisterAllShortcuts");
        shortcuts.clear();
        shortcutStatus.clear();
        tellShortcutStatus();
    }
    void setTrayStatus(const TrayStatus& status) override {
        calls.push_back("setTrayStatus");
        trayStatuses.push_back(status);
    }
    Unsubscribe onTrayAction(std::function<void(const std::string&)> callback) override {
        return subscribe(trayListeners_, std::move(callback));
    }
    void showMain() override { calls.push_back("showMain"); }
    void setCloseToTaskbar(bool enabled) override {
        calls.push_back(std::string("setCloseToTaskbar:") + (enabled ? "true" : "false"));
    }
    void setMiniTimerVisible(bool visible) override {
        calls.push_back(std::string("setMiniTimerVisible:") + (visible ? "true" : "false"));
        miniVisible = visible;
    }
    bool isMiniTimerVisible() const override { return miniVisible; }
    bool keepsWindowsOnTop() const override { return onTop; }
    void showCapture() override { calls.push_back("showCapture"); }
    void hideCapture() override { calls.push_back("hideCapture"); }
    void hideSelf() override { calls.push_back("hideSelf"); }
    void broadcast(const std::string& event, const nlohmann::json& payload) override {
        calls.push_back("broadcast:" + event);
        broadcasts.emplace_back(event, payload);
        for (const auto& [id, listener] : copyOf(messageListeners_)) {
            if (listener.first == event) {
                listener.second(payload);
            }
        }
    }
    Unsubscribe listen(const std::string& event,
                       std::function<void(const nlohmann::json&)> callback) override {
        if (event == kShortcutStatusEvent) {
            callback(shortcutStatus.message());
        }
        return subscribe(messageListeners_, std::make_pair(event, std::move(callback)));
    }
    bool saveTextFile(const std::string& defaultName, const std::string& contents) override {
        calls.push_back("saveTextFile:" + defaultName);
        if (saveAnswer) {
            savedFiles.emplace_back(defaultName, contents);
        }
        return saveAnswer;
    }

    // The host's side: fire its events at whoever listens.
    void fireAlarm(const std::string& id) {
        // Runs over a copy, since erasing from the map during the loop could break the iteration.
        // A listener removed by an earlier one in the same round is therefore still called this
        // once, and one added meanwhile waits for the next round.
        for (const auto& [key, listener] : copyOf(alarmListeners_)) {
            listener(id);
        }
    }
    void fireWake(std::int64_t gapMs) {
        for (const auto& [key, listener] : copyOf(wakeListeners_)) {
            listener(gapMs);
        }
    }
    void fireTrayAction(const std::string& action) {
        for (const auto& [key, listener] : copyOf(trayListeners_)) {
            listener(action);
        }
    }
    // Counts the subscriptions of all four kinds, so a test can check that the number falls back
    // once everything has unsubscribed.
    std::size_t listenerCount() const {
        return alarmListeners_.size() + wakeListeners_.size() + trayListeners_.size() +
               messageListeners_.size();
    }

private:
    // Heard by the listeners only, as the desktop's own message: not one of the calls.
    void tellShortcutStatus() {
        // Goes straight to the listeners and not through broadcast, which would log a call and a
        // broadcast that nobody requested.
        for (const auto& [id, listener] : copyOf(messageListeners_)) {
            if (listener.first == kShortcutStatusEvent) {
                listener.second(shortcutStatus.message());
            }
        }
    }

    template <class Listener> using Listeners = std::map<int, Listener>;

    // The map is named by reference and the key by value in the returned function, so it must not
    // be called after this object is gone. Calling it twice does no more than calling it once, as
    // the key is no longer there.
    template <class Listener> Unsubscribe subscribe(Listeners<Listener>& into, Listener listener) {
        const int key = nextKey_++;
        into.emplace(key, std::move(listener));
        return [&into, key] { into.erase(key); };
    }
    // Listeners may unsubscribe while being called.
    template <class Listener> static Listeners<Listener> copyOf(const Listeners<Listener>& from) {
        return from;
    }

    // Shared by the four maps and only counted up, so an old unsubscribe can never remove a newer
    // listener.
    int nextKey_ = 0;
    Listeners<std::function<void(const std::string&)>> alarmListeners_;
    Listeners<std::function<void(std::int64_t)>> wakeListeners_;
    Listeners<std::function<void(const std::string&)>> trayListeners_;
    Listeners<std::pair<std::string, std::function<void(const nlohmann::json&)>>> messageListeners_;
};

} // namespace gw::test
