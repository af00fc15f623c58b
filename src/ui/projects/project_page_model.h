#pragma once

#include <QString>

#include <string>
#include <vector>

#include "app/record_changes.h"
#include "core/records.h"
#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// One project's page: its fields from the store and its own tasks, read and written straight
// through the tasks repository (they are not in the store and log no events). The screen sets
// `projectId` before it becomes active.
class ProjectPageModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged)
    Q_PROPERTY(bool found READ found NOTIFY projectChanged)
    Q_PROPERTY(QString name READ name NOTIFY projectChanged)
    Q_PROPERTY(QString colour READ colour NOTIFY projectChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY projectChanged)
    Q_PROPERTY(QString nextStep READ nextStep NOTIFY projectChanged)
    Q_PROPERTY(bool archived READ archived NOTIFY projectChanged)
    // "less", "normal" or "more".
    Q_PROPERTY(QString share READ share NOTIFY projectChanged)
    Q_PROPERTY(RecordListModel* tasks READ tasks CONSTANT)
public:
    explicit ProjectPageModel(ActionFailures& failures, Clock now = wallClockMs,
                              QObject* parent = nullptr);

    QString projectId() const { return projectId_; }
    void setProjectId(const QString& id);
    bool found() const { return project_.has_value(); }
    QString name() const;
    QString colour() const;
    QString icon() const;
    QString nextStep() const;
    bool archived() const;
    QString share() const;
    RecordListModel* tasks() { return &tasks_; }

    // Saves a changed name; blanks and the same name save nothing.
    Q_INVOKABLE void rename(const QString& typed);
    // True when the trimmed text differed from the stored breadcrumb and was saved.
    Q_INVOKABLE bool saveNextStep(const QString& typed);
    Q_INVOKABLE void setColour(const QString& colour);
    Q_INVOKABLE void setIcon(const QString& icon);
    Q_INVOKABLE void setShare(const QString& share);
    Q_INVOKABLE void setArchived(bool archived);
    // Adds a block of this project at the length for today's energy and starts it; true when it
    // runs, so the screen can go to Focus.
    Q_INVOKABLE bool startBlock();

    // The project's own tasks. False when nothing was added (blanks, a failure).
    Q_INVOKABLE bool addTask(const QString& title);
    Q_INVOKABLE void setTaskDone(const QString& taskId, bool done);
    // `step` is -1 (up) or +1 (down); the ends stay put.
    Q_INVOKABLE void moveTask(const QString& taskId, int step);
    Q_INVOKABLE void removeTask(const QString& taskId);

Q_SIGNALS:
    void projectIdChanged();
    void projectChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void updateProject(const char* what, const ProjectChanges& changes);
    // Runs a write on the project's tasks, then reads them again; a failure leaves the list as
    // last read and shows nothing.
    bool changeTasks(const char* what, const std::function<void()>& write);
    void reloadTasks();

    QString projectId_;
    std::optional<Project> project_;
    std::vector<Task> taskRecords_;
    RecordListModel tasks_;
};

} // namespace gw
