#pragma once

#include <QString>
#include <QStringList>

#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The Projects list: the active projects' cards and the archived ones', in the store's order,
// and creating a project.
class ProjectsModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(RecordListModel* projects READ projects CONSTANT)
    Q_PROPERTY(RecordListModel* archived READ archived CONSTANT)
public:
    explicit ProjectsModel(ActionFailures& failures, Clock now = wallClockMs,
                           QObject* parent = nullptr);

    RecordListModel* projects() { return &projects_; }
    RecordListModel* archived() { return &archived_; }

    // The new project's id, or empty when nothing was created (a blank name, a failure). Its
    // colour and icon are the next of `colours` and `icons` in turn.
    Q_INVOKABLE QString create(const QString& name, const QStringList& colours,
                               const QStringList& icons);

private:
    void refresh(const AppState& state, const AppState* previous) override;

    RecordListModel projects_;
    RecordListModel archived_;
};

} // namespace gw
