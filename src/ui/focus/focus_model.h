#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWindow>

#include <optional>

#include "app/app_state.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"
#include "ui/clock/second_tick.h"
#include "ui/focus/focus_rules.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The Focus screen: which view shows (running block, between blocks, nothing running), what the
// running block is for, its disc, its steps and its keys. Values come in groups (`block`,
// `timer`, `steps`, `transition`, `nothing`), each announced only when it changed, so the
// once-a-second clock redraws the disc and nothing else. The clock runs only while a block runs.
class FocusModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString view READ view NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap block READ block NOTIFY blockChanged)
    Q_PROPERTY(QVariantMap timer READ timer NOTIFY timerChanged)
    Q_PROPERTY(QVariantMap steps READ steps NOTIFY stepsChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    // Rows {id, title, first, checkName}: the quick tasks waiting, and those ticked off today.
    Q_PROPERTY(gw::RecordListModel* quickTasks READ quickTasks CONSTANT)
    Q_PROPERTY(gw::RecordListModel* tickedTasks READ tickedTasks CONSTANT)
    Q_PROPERTY(QVariantMap transition READ transition NOTIFY transitionChanged)
    Q_PROPERTY(QVariantMap nothing READ nothing NOTIFY nothingChanged)

public:
    static constexpr int kTickMs = SecondTick::kSecondMs;

    FocusModel(ActionFailures& failures, SecondTick& ticks, Clock now = wallClockMs,
               QObject* parent = nullptr);

    QString view() const { return view_; }
    QVariantMap block() const { return block_; }
    QVariantMap timer() const { return timer_; }
    QVariantMap steps() const { return steps_; }
    QString note() const { return note_; }
    void setNote(const QString& note);
    RecordListModel* quickTasks() { return &quickTasks_; }
    RecordListModel* tickedTasks() { return &tickedTasks_; }
    QVariantMap transition() const { return transition_; }
    QVariantMap nothing() const { return nothing_; }
    bool clockRunning() const { return ticks_.follows(this); }

    // The running view hands its window over while it is shown, for Space, E, W and S.
    Q_INVOKABLE void attachKeys(QObject* window);

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void resumeForStarter();
    Q_INVOKABLE void extend();
    // The E key: extends and closes the wrap-up step.
    Q_INVOKABLE void extendAndClose();
    Q_INVOKABLE void openWrap();
    // Keep going, and Escape in the note field.
    Q_INVOKABLE void closeWrap();
    // The W key: opens the wrap-up step of a work block, ends a habit or a break.
    Q_INVOKABLE void wrapKey();
    // Back to it, Wrap up in the task step, Not yet.
    Q_INVOKABLE void finish();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void saveNoteAndFinish();
    Q_INVOKABLE void finishWithoutNote();
    Q_INVOKABLE void taskDoneAndFinish();
    // `result` is full, tiny or skipped.
    Q_INVOKABLE void finishHabit(const QString& result);
    Q_INVOKABLE void setTaskDone(const QString& taskId, bool done);
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void showMiniTimer();
    Q_INVOKABLE void quickStart(bool starter);
    Q_INVOKABLE void startNext(bool starter);
    Q_INVOKABLE void startAnotherSession();
    Q_INVOKABLE void backToToday();
    // Focus in a text field or a drop-down: the heads-up then leaves it there.
    Q_INVOKABLE bool textEntryFocused() const;

Q_SIGNALS:
    void viewChanged();
    void blockChanged();
    void timerChanged();
    void stepsChanged();
    void noteChanged();
    void transitionChanged();
    void nothingChanged();
    // The wrap-up step was opened: its field or first button takes the focus shortly after.
    void wrapOpened();
    // A project-work block entered its wrap-up time: the note takes the focus unless the user
    // is typing somewhere.
    void headsUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QStringList taskFields();
    void refresh(const AppState& state, const AppState* previous) override;
    void tick();
    void applyRunning(const AppState& state);
    void applyTimer();
    // True when a quick task was ticked off today.
    bool applyQuickTasks(const AppState& state);
    void applyTransition(const AppState& state);
    void applyNothing(const AppState& state);
    void setWrapOpen(bool open);
    void finishWith(const char* what, const std::string& reason,
                    const std::optional<std::string>& breadcrumb = std::nullopt,
                    const std::optional<std::string>& habitResult = std::nullopt,
                    std::function<void()> done = {});
    void handleKey(FocusKey key);
    bool onMac() const;

    QString view_;
    QVariantMap block_, timer_, steps_, transition_, nothing_;
    QString note_;
    bool wrapOpen_ = false;
    RecordListModel quickTasks_{taskFields()};
    RecordListModel tickedTasks_{taskFields()};

    // The running block as the clock needs it.
    std::optional<std::string> blockId_;
    BlockType type_ = BlockType::ProjectWork;
    std::optional<TimerState> runningTimer_;
    TimerConfig timerConfig_;
    bool taskOpen_ = false;
    int starterMinutes_ = 5;
    std::optional<TimerPhase> phase_;
    std::optional<std::string> nextBlockId_;

    SecondTick& ticks_;
    QPointer<QWindow> keysWindow_;
};

} // namespace gw
