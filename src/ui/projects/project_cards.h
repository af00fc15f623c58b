#pragma once

#include <QStringList>
#include <QVariantMap>

#include <vector>

#include "core/records.h"

namespace gw {

// The fields of a project card (see projectCards), for a RecordListModel.
QStringList projectCardFields();

// One card per project, in the given order: name, colour, icon and breadcrumb ("—" when empty).
std::vector<QVariantMap> projectCards(const std::vector<Project>& projects);

} // namespace gw
