#include "ui/projects/project_page_model.h"
#include "core/project_colour.h"

#include "app/app_store.h"
#include "core/texts.h"
#include "ui/lists/row_values.h"
#include "ui/projects/project_rules.h"
#include "ui/projects/project_task_rows.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace gw {
namespace {
Q_LOGGING_CATEGORY(lcProject, "gladwhirl.ui.project", QtInfoMsg)
} // namespace

ProjectPageModel::ProjectPageModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), tasks_(projectTaskRowFields()) {}

void ProjectPageModel::setProjectId(const QString& id) {
    if (id == projectId_)
        return;
    projectId_ = id;
    Q_EMIT projectIdChanged();
    project_.reset();
    // Passing no previous state makes refresh announce the change and load the tasks even if the
    // new id matches no project. Without a store the signal is sent from here, so bindings still
    // let go of the old project's values.
    if (store())
        refresh(store()->state(), nullptr);
    else
        Q_EMIT projectChanged();
}

QString ProjectPageModel::name() const {
    return project_ ? qs(project_->name) : QString();
}
QString ProjectPageModel::colour() const {
    return project_ ? qs(projectColour(project_->colour)) : QString();
}
QString ProjectPageModel::icon() const {
    return project_ ? qs(project_->icon) : QString();
}
QString ProjectPageModel::nextStep() const {
    return project_ ? qs(project_->nextStep) : QString();
}
bool ProjectPageModel::archived() const {
    return project_ && project_->status == "archived";
}
QString ProjectPageModel::share() const {
    return project_ ? qs(std::string(rotationShare(project_->rotationWeight))) : QString();
}

void ProjectPageModel::refresh(const AppState& state, const AppState* previous) {
    const std::string id = projectId_.toStdString();
    const auto it = std::find_if(state.projects.begin(), state.projects.end(),
                                 [&id](const Project& project) { return project.id == id; });
    std::optional<Project> project;
    if (it != state.projects.end())
        project = *it;
    // A missing `previous` means a full load: the signal goes out even if the copy is the same,
    // and the tasks are read below. On later updates an equal project causes no signal, so changes
    // elsewhere in the state do not disturb the page.
    if (project != project_ || !previous) {
        project_ = std::move(project);
        Q_EMIT projectChanged();
    }
    if (!previous)
        reloadTasks();
}

void ProjectPageModel::updateProject(const char* what, const ProjectChanges& changes) {
    if (!project_)
        return;
    attempt(what, [&](AppStore& store) { store.updateProject(project_->id, changes); });
}

void ProjectPageModel::rename(const QString& typed) {
    // updateProject checks for a project too, but the stored name is read before that call, so the
    // check is needed here as well.
    if (!project_)
        return;
    ProjectChanges changes;
    changes.name = renamedTo(typed.toStdString(), project_->name);
    if (changes.name)
        updateProject("updateProject", changes);
}

bool ProjectPageModel::saveNextStep(const QString& typed) {
    if (!project_)
        return false;
    // An empty note is still a value to save, which is why the test below looks at the optional
    // and not at the text.
    const auto note = breadcrumbToSave(typed.toStdString(), project_->nextStep);
    if (!note)
        return false;
    const std::string id = project_->id;
    return attempt("saveBreadcrumb", [&](AppStore& store) { store.saveBreadcrumb(id, *note); });
}

void ProjectPageModel::setColour(const QString& colour) {
    ProjectChanges changes;
    changes.colour = colour.toStdString();
    updateProject("updateProject", changes);
}

void ProjectPageModel::setIcon(const QString& icon) {
    ProjectChanges changes;
    changes.icon = icon.toStdString();
    updateProject("updateProject", changes);
}

void ProjectPageModel::setShare(const QString& share) {
    ProjectChanges changes;
    changes.rotationWeight = rotationWeightFor(share.toStdString());
    // A share that rotationWeightFor does not know leaves the weight unset, and nothing is
    // written.
    if (changes.rotationWeight)
        updateProject("updateProject", changes);
}

void ProjectPageModel::setArchived(bool archived) {
    if (!project_)
        return;
    const std::string id = project_->id;
    attempt("archiveProject", [&](AppStore& store) { store.archiveProject(id, archived); });
}

bool ProjectPageModel::startBlock() {
    if (!project_)
        return false;
    // The local copy keeps the id usable for both store calls below, even if a refresh replaces
    // project_ between them.
    const std::string id = project_->id;
    return attempt("startBlock", [&](AppStore& store) {
        const AppState& state = store.state();
        NewBlock block;
        block.projectId = std::optional<std::string>(id);
        // Without a plan for today the energy level counts as "medium".
        block.minutes =
            blockMinutesFor(state.plan ? state.plan->energyLevel : "medium", state.settings);
        store.addBlock(block);
        const auto& blocks = store.state().blocks;
        // The state is read again after addBlock, and the search runs from the back: if an earlier
        // block of this project is still planned, the last one in the list is the one started.
        const auto added = std::find_if(blocks.rbegin(), blocks.rend(), [&id](const Block& b) {
            return b.status == "planned" && b.projectId == id;
        });
        if (added != blocks.rend())
            store.startBlock(added->id);
    });
}

bool ProjectPageModel::changeTasks(const char* what, const std::function<void()>& write) {
    // Checking both here lets the lambdas passed in use project_ and store() without tests of
    // their own.
    if (!project_ || !store())
        return false;
    try {
        write();
    } catch (const std::exception& error) {
        qCWarning(lcProject) << "[gladwhirl]" << what << "failed:" << error.what();
        return false;
    }
    reloadTasks();
    return true;
}

void ProjectPageModel::reloadTasks() {
    if (!project_ || !store()) {
        // With no project or no store the records are emptied, and the shared setRows call below
        // then empties the visible list too.
        taskRecords_.clear();
    } else {
        try {
            taskRecords_ = store()->services().repos->tasks.listByProject(project_->id);
        } catch (const std::exception& error) {
            qCWarning(lcProject) << "[gladwhirl] reading the project's tasks failed:"
                                 << error.what();
            // Leaving before setRows keeps the rows in step with taskRecords_, which still holds
            // the last successful read. moveTask relies on that match.
            return;
        }
    }
    tasks_.setRows(projectTaskRows(taskRecords_, englishTexts()));
}

bool ProjectPageModel::addTask(const QString& title) {
    const QString trimmedTitle = title.trimmed();
    if (trimmedTitle.isEmpty())
        return false;
    return changeTasks("adding a project task", [&] {
        NewTask task;
        task.projectId = project_->id;
        task.title = trimmedTitle.toStdString();
        store()->services().repos->tasks.create(task);
    });
}

void ProjectPageModel::setTaskDone(const QString& taskId, bool done) {
    changeTasks("ticking a project task", [&] {
        store()->services().repos->tasks.update(taskId.toStdString(), {{"done", done}});
    });
}

void ProjectPageModel::moveTask(const QString& taskId, int step) {
    std::vector<std::string> ids;
    for (const Task& task : taskRecords_)
        ids.push_back(task.id);
    // A task id that is not in the list gives an index equal to the list's size, which
    // swappedWithNeighbour turns down, so nothing is written.
    const auto index = static_cast<std::size_t>(
        std::find(ids.begin(), ids.end(), taskId.toStdString()) - ids.begin());
    const auto order = swappedWithNeighbour(std::move(ids), index, step);
    if (!order)
        return;
    // The repository gets the project's full order, not just the pair that moved: with tasks a, b,
    // c, moving b by -1 sends b, a, c.
    changeTasks("moving a project task",
                [&] { store()->services().repos->tasks.reorder(project_->id, *order); });
}

void ProjectPageModel::removeTask(const QString& taskId) {
    changeTasks("deleting a project task",
                [&] { store()->services().repos->tasks.remove(taskId.toStdString()); });
}

} // namespace gw
