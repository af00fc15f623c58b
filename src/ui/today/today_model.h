#pragma once

#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "app/app_state.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"
#include "ui/clock/second_tick.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The home screen: the greeting, the close-the-day card, the one main card, today's tasks,
// blocks and habits, and the parked thoughts. Its clock ticks every 15 s while it is shown (the
// greeting, the close-the-day card and a session going stale follow it); the running block's
// disc follows the shared second tick, only while the in-progress card shows a running timer.
class TodayModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY headerChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY headerChanged)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY headerChanged)

    Q_PROPERTY(bool showCloseDay READ showCloseDay NOTIFY closeDayChanged)
    Q_PROPERTY(bool dayClosed READ dayClosed NOTIFY closeDayChanged)

    // kind ("inProgress", "nextUp" or "ready") and what that card shows; see cardFor.
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)
    // The running block's disc: remaining (0..1), phase, label and line.
    Q_PROPERTY(QVariantMap disc READ disc NOTIFY discChanged)

    Q_PROPERTY(QString tasksHint READ tasksHint NOTIFY tasksChanged)
    Q_PROPERTY(QString tasksLink READ tasksLink NOTIFY tasksChanged)
    Q_PROPERTY(bool sessionLive READ sessionLive NOTIFY tasksChanged)
    Q_PROPERTY(QString parkedText READ parkedText NOTIFY parkedChanged)

    Q_PROPERTY(RecordListModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(RecordListModel* blocks READ blocks CONSTANT)
    Q_PROPERTY(RecordListModel* habits READ habits CONSTANT)

public:
    static constexpr int kDayTickMs = 15'000;
    TodayModel(ActionFailures& failures, SecondTick& ticks, Clock now = wallClockMs,
               QObject* parent = nullptr);

    QString dateLine() const { return dateLine_; }
    QString greeting() const { return greeting_; }
    bool hasPlan() const { return hasPlan_; }
    bool showCloseDay() const { return showCloseDay_; }
    bool dayClosed() const { return dayClosed_; }
    QVariantMap card() const { return card_; }
    QVariantMap disc() const { return disc_; }
    QString tasksHint() const { return tasksHint_; }
    QString tasksLink() const { return tasksLink_; }
    bool sessionLive() const { return sessionLive_; }
    QString parkedText() const { return parkedText_; }
    RecordListModel* tasks() { return &tasks_; }
    RecordListModel* blocks() { return &blocks_; }
    RecordListModel* habits() { return &habits_; }

    Q_INVOKABLE void openSessionPrompt();
    // The named block, or with an empty id the next one (quick start); with `starter`, for the
    // starter minutes only. True when a block runs afterwards: the screen then opens the timer.
    Q_INVOKABLE bool startBlock(const QString& blockId, bool starter);
    Q_INVOKABLE void skipBlock(const QString& blockId);

Q_SIGNALS:
    void headerChanged();
    void closeDayChanged();
    void cardChanged();
    void discChanged();
    void tasksChanged();
    void parkedChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void show(const AppState& state);
    void showHeader(const AppState& state, std::int64_t at);
    void showCloseDayCard(const AppState& state, std::int64_t at);
    void showCard(const AppState& state, std::int64_t at);
    void showDisc();
    void showTasks(const AppState& state, std::int64_t at);
    void showLists(const AppState& state, std::int64_t at);
    void tickDay();

    QString dateLine_, greeting_;
    bool hasPlan_ = false;
    bool showCloseDay_ = false;
    bool dayClosed_ = false;
    QVariantMap card_;
    QVariantMap disc_;
    QString tasksHint_, tasksLink_;
    bool sessionLive_ = false;
    QString parkedText_;
    RecordListModel tasks_;
    RecordListModel blocks_;
    RecordListModel habits_;
    std::optional<TimerState> discTimer_;
    TimerConfig timerConfig_;
    QTimer dayClock_;
    SecondTick& ticks_;
};

} // namespace gw
