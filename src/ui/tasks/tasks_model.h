#pragma once

#include <QString>

#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The Tasks screen: the open one-off tasks in their Today, Soon and Later groups (each row
// knowing its neighbours in its group), those ticked today, and whether a session is live.
// The rows' actions are TaskActions.
class TasksModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(RecordListModel* today READ today CONSTANT)
    Q_PROPERTY(RecordListModel* soon READ soon CONSTANT)
    Q_PROPERTY(RecordListModel* later READ later CONSTANT)
    Q_PROPERTY(RecordListModel* done READ done CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle NOTIFY doneTitleChanged)
    Q_PROPERTY(bool sessionLive READ sessionLive NOTIFY sessionLiveChanged)
public:
    explicit TasksModel(ActionFailures& failures, Clock now = wallClockMs,
                        QObject* parent = nullptr);

    RecordListModel* today() { return &today_; }
    RecordListModel* soon() { return &soon_; }
    RecordListModel* later() { return &later_; }
    RecordListModel* done() { return &done_; }
    QString doneTitle() const { return doneTitle_; }
    bool sessionLive() const { return sessionLive_; }

Q_SIGNALS:
    void doneTitleChanged();
    void sessionLiveChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;

    RecordListModel today_;
    RecordListModel soon_;
    RecordListModel later_;
    RecordListModel done_;
    QString doneTitle_;
    bool sessionLive_ = false;
};

} // namespace gw
