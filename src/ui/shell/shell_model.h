#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <functional>
#include <optional>

#include "app/app_state.h"
#include "app/platform.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"
#include "ui/actions/shortcut_status_follower.h"
#include "ui/clock/second_tick.h"

namespace gw {

// What the shell around every screen shows from the store: the active-block pill, the mascot
// moment, the parking count and the hotkeys as the desktop holds them; and the shell's own
// actions. Each group of
// properties announces a change only when its values changed, so a store change elsewhere
// redraws nothing here, and only the pill follows the seconds, only while a block is active.
// The shell is always shown, so the model is always active.
class ShellModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(int parkingOpen READ parkingOpen NOTIFY parkingOpenChanged)

    Q_PROPERTY(bool pillVisible READ pillVisible NOTIFY pillChanged)
    Q_PROPERTY(QString pillTitle READ pillTitle NOTIFY pillChanged)
    Q_PROPERTY(QString pillIcon READ pillIcon NOTIFY pillChanged)
    // A hex colour or a token such as "--gw-coral", for Theme.resolve.
    Q_PROPERTY(QString pillColour READ pillColour NOTIFY pillChanged)
    Q_PROPERTY(QString pillTime READ pillTime NOTIFY pillTimeChanged)

    Q_PROPERTY(bool momentVisible READ momentVisible NOTIFY momentChanged)
    Q_PROPERTY(QString momentPose READ momentPose NOTIFY momentChanged)
    Q_PROPERTY(QString momentText READ momentText NOTIFY momentChanged)
    Q_PROPERTY(bool momentConfetti READ momentConfetti NOTIFY momentChanged)
    Q_PROPERTY(int momentKey READ momentKey NOTIFY momentChanged)

    // The keys of the global capture shortcut as the user reads them: the desktop's own words
    // where it picked them; empty where the desktop holds no global shortcut for any program.
    Q_PROPERTY(QString captureHotkey READ captureHotkey NOTIFY hotkeysChanged)
    // Rows of the shortcuts list: {keys, command, text}, in the order the list shows them. A
    // global shortcut the desktop cannot hold has no keys but the command its own keyboard
    // settings can bind instead.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY hotkeysChanged)

public:
    static constexpr int kMomentWaitMs = 3200;
    static constexpr int kConfettiMomentWaitMs = 4200;

    ShellModel(ActionFailures& failures, SecondTick& ticks, Clock now = wallClockMs,
               QObject* parent = nullptr);
    ~ShellModel() override;

    int parkingOpen() const { return parkingOpen_; }
    bool pillVisible() const { return pill_.has_value(); }
    QString pillTitle() const;
    QString pillIcon() const;
    QString pillColour() const;
    QString pillTime() const { return pillTime_; }
    bool momentVisible() const { return moment_.has_value(); }
    QString momentPose() const;
    QString momentText() const;
    bool momentConfetti() const { return moment_ && moment_->confetti; }
    int momentKey() const { return moment_ ? static_cast<int>(moment_->key) : 0; }
    QString captureHotkey() const { return capture_.keys; }
    QVariantList shortcuts() const;

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void showCapture();
    Q_INVOKABLE void dismissMoment();

Q_SIGNALS:
    void parkingOpenChanged();
    void pillChanged();
    void pillTimeChanged();
    void momentChanged();
    void hotkeysChanged();

private:
    struct Pill {
        QString title, icon, colour;
        bool operator==(const Pill&) const = default;
    };
    // A global shortcut as the shell shows it: its keys, or the command to bind instead.
    struct GlobalKeys {
        QString keys, command;
        bool operator==(const GlobalKeys&) const = default;
    };

    void refresh(const AppState& state, const AppState* previous) override;
    void applyPill(const AppState& state);
    void applyMoment(const std::optional<Moment>& moment);
    void tickPill();
    void applyHotkeys();
    GlobalKeys globalKeys(const char* setting, const std::string& accelerator) const;

    int parkingOpen_ = 0;
    std::optional<Pill> pill_;
    std::optional<TimerState> pillTimer_;
    TimerConfig timerConfig_;
    QString pillTime_;
    SecondTick& ticks_;
    std::optional<Moment> moment_;
    QTimer momentWait_;
    std::string captureAccelerator_;
    std::string startPauseAccelerator_;
    // The desktop's latest word on the shortcuts.
    ShortcutStatusFollower shortcutStatus_;
    GlobalKeys capture_;
    GlobalKeys startPause_;
    std::string platformKind_ = "desktop"; // a browser tab words the global rows for itself
};

} // namespace gw
