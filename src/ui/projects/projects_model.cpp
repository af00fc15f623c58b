/*
 * Splits the store's projects into two card lists and creates new projects. create only asks the
 * store and leaves the lists alone; a new card appears when refresh is handed a state whose
 * projects differ from the previous one's.
 */
#include "ui/projects/projects_model.h"

#include "app/app_store.h"
#include "ui/projects/project_cards.h"
#include "ui/projects/project_rules.h"

namespace gw {

ProjectsModel::ProjectsModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), projects_(projectCardFields()),
      archived_(projectCardFields()) {}

void ProjectsModel::refresh(const AppState& state, const AppState* previous) {
    // Changes elsewhere in the state leave the rows untouched. Without a previous state the lists
    // are filled regardless.
    if (previous && previous->projects == state.projects)
        return;
    std::vector<Project> active;
    std::vector<Project> archived;
    // A status other than "archived" puts the project among the active ones. Both lists keep the
    // state's order.
    for (const Project& project : state.projects)
        (project.status == "archived" ? archived : active).push_back(project);
    projects_.setRows(projectCards(active));
    archived_.setRows(projectCards(archived));
}

QString ProjectsModel::create(const QString& name, const QStringList& colours,
                              const QStringList& icons) {
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty() || !store())
        return {};
    const ProjectLook look =
        newProjectLook(store()->state().projects.size(), static_cast<std::size_t>(colours.size()),
                       static_cast<std::size_t>(icons.size()));
    NewProject project;
    project.name = trimmedName.toStdString();
    // value() returns an empty string for an index outside the list, so an empty `colours` or
    // `icons`, for which the look falls back to 0, gives an empty field.
    project.colour = colours.value(static_cast<qsizetype>(look.colour)).toStdString();
    project.icon = icons.value(static_cast<qsizetype>(look.icon)).toStdString();
    // Filled inside the lambda, so its id is read only after attempt has reported success.
    Project created;
    if (!attempt("createProject", [&](AppStore& store) { created = store.createProject(project); }))
        return {};
    return QString::fromStdString(created.id);
}

} // namespace gw
