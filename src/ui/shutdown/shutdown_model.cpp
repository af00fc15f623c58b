#include "ui/shutdown/shutdown_model.h"
#include "core/project_colour.h"

#include "app/app_store.h"
#include "ui/lists/row_values.h"
#include "ui/shutdown/close_day_rules.h"

#include <algorithm>

namespace gw {

ShutdownModel::ShutdownModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {}

void ShutdownModel::refresh(const AppState& state, const AppState* previous) {
    if (!previous) {
        chosen_.reset();
        firstStep_.clear();
        emit choiceChanged();
    }
    QVariantList projects;
    for (const auto& project : tomorrowChoices(state))
        projects.append(QVariantMap{{QStringLiteral("id"), qs(project.id)},
                                    {QStringLiteral("name"), qs(project.name)},
                                    {QStringLiteral("icon"), qs(project.icon)},
                                    {QStringLiteral("colour"), qs(projectColour(project.colour))}});
    if (projects != projects_) {
        projects_ = projects;
        emit projectsChanged();
    }
    if (!chosen_) {
        AppStore* source = store();
        const auto initial =
            initialTomorrowProject(state, [source] { return source->suggestFocus(); });
        if (initial)
            choose(state, *initial);
    }
}

void ShutdownModel::choose(const QString& projectId) {
    if (store())
        choose(store()->state(), projectId.toStdString());
}

void ShutdownModel::choose(const AppState& state, const std::string& projectId) {
    const auto found = std::find_if(state.projects.begin(), state.projects.end(),
                                    [&](const Project& p) { return p.id == projectId; });
    // An id that is not in the state changes nothing and announces nothing.
    if (found == state.projects.end())
        return;
    chosen_ = projectId;
    firstStep_ = qs(found->nextStep);
    emit choiceChanged();
}

void ShutdownModel::setFirstStep(const QString& text) {
    if (text == firstStep_)
        return;
    firstStep_ = text;
    emit choiceChanged();
}

bool ShutdownModel::closeDay() {
    // Copies, so the arguments stay the same even if a refresh changes the members during the
    // call.
    const std::optional<std::string> project = chosen_;
    const std::string step = firstStep_.toStdString();
    return attempt("closeDay", [&](AppStore& store) { store.closeDay(project, step); });
}

} // namespace gw
