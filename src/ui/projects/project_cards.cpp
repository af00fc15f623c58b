#include "ui/projects/project_cards.h"
#include "core/project_colour.h"

#include "ui/lists/row_values.h"

namespace gw {

// These names match the keys projectCards fills in, so a field added to one belongs in the other.
QStringList projectCardFields() {
    return {QStringLiteral("id"),   QStringLiteral("name"),     QStringLiteral("colour"),
            QStringLiteral("icon"), QStringLiteral("nextStep"), QStringLiteral("archived")};
}

std::vector<QVariantMap> projectCards(const std::vector<Project>& projects) {
    std::vector<QVariantMap> cards;
    cards.reserve(projects.size());
    for (const Project& project : projects) {
        cards.push_back({
            {QStringLiteral("id"), qs(project.id)},
            {QStringLiteral("name"), qs(project.name)},
            {QStringLiteral("colour"), qs(projectColour(project.colour))},
            {QStringLiteral("icon"), qs(project.icon)},
            {QStringLiteral("nextStep"),
             project.nextStep.empty() ? QStringLiteral("—") : qs(project.nextStep)},
            {QStringLiteral("archived"), project.status == "archived"},
        });
    }
    return cards;
}

} // namespace gw
