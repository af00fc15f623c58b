#pragma once

#include <QStringList>
#include <QVariantMap>

#include <vector>

#include "core/records.h"
#include "core/texts.h"

namespace gw {

// The fields of a project's task row (see projectTaskRows), for a RecordListModel.
QStringList projectTaskRowFields();

// One row per task, in the given order, with the accessible names of its controls.
std::vector<QVariantMap> projectTaskRows(const std::vector<Task>& tasks,
                                         const TextCatalogue& texts);

} // namespace gw
