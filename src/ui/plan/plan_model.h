#pragma once

#include <QString>
#include <QVariantList>

#include "app/app_state.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The Plan screen's face and its session view: today's current session as rows that can be
// moved, removed, re-assigned, added to or started, every edit stored at once. The builder face
// has a model of its own (PlanBuilder).
class PlanModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool builder READ builder NOTIFY faceChanged)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY faceChanged)

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY viewChanged)
    // {title, colour, share, toolTip} per shown block; see BlockStrip.
    Q_PROPERTY(QVariantList strip READ strip NOTIFY viewChanged)
    Q_PROPERTY(QString stripName READ stripName NOTIFY viewChanged)
    // {id, label} per active habit, for the habit drop-down.
    Q_PROPERTY(QVariantList habitOptions READ habitOptions NOTIFY viewChanged)
    Q_PROPERTY(RecordListModel* blocks READ blocks CONSTANT)

public:
    explicit PlanModel(ActionFailures& failures, Clock now = wallClockMs,
                       QObject* parent = nullptr);

    bool builder() const { return builder_; }
    bool hasPlan() const { return hasPlan_; }
    QString subtitle() const { return subtitle_; }
    QVariantList strip() const { return strip_; }
    QString stripName() const { return stripName_; }
    QVariantList habitOptions() const { return habitOptions_; }
    RecordListModel* blocks() { return &blocks_; }

    // The address's `new` query: "1" asks for the builder even when today has a plan.
    Q_INVOKABLE void showAddress(const QString& newQuery);
    Q_INVOKABLE void openBuilder();
    // Back to the session view, after saving or on Cancel.
    Q_INVOKABLE void closeBuilder();

    Q_INVOKABLE void moveBlock(const QString& blockId, int step);
    Q_INVOKABLE void removeBlock(const QString& blockId);
    // An empty id leaves the block without a project.
    Q_INVOKABLE void setBlockProject(const QString& blockId, const QString& projectId);
    // True when the block runs afterwards: the screen then opens the timer.
    Q_INVOKABLE bool startBlock(const QString& blockId);
    Q_INVOKABLE void addWork();
    Q_INVOKABLE void addQuickTasks();
    Q_INVOKABLE void addHabit(const QString& habitId);
    Q_INVOKABLE void addBreak();

Q_SIGNALS:
    void faceChanged();
    void viewChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void showFace(bool hasPlan);
    void showView(const AppState& state);

    bool requested_ = false;
    bool builder_ = false;
    bool hasPlan_ = false;
    QString subtitle_;
    QVariantList strip_;
    QString stripName_;
    QVariantList habitOptions_;
    RecordListModel blocks_;
};

} // namespace gw
