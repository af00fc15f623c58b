#pragma once

#include <QStringList>
#include <QVariantMap>

#include <string>
#include <vector>

#include "core/records.h"
#include "core/texts.h"

namespace gw {

// The fields of a habit's row for today (see habitTodayRow), for a RecordListModel.
QStringList habitTodayFields();

// A habit with what its logging controls show today: the logged result ("" when not logged)
// and its text, the undo button's name, and the fixed time for a habit pinned at one.
QVariantMap habitTodayRow(const Habit& habit, const std::vector<HabitLog>& logs,
                          const std::string& today, const TextCatalogue& texts);

} // namespace gw
