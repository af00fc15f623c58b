#pragma once

#include <QStringList>
#include <QVariantMap>

#include <string>
#include <vector>

#include "core/records.h"
#include "core/texts.h"

namespace gw {

// The fields of a habit card (see habitCardRow), for a RecordListModel.
QStringList habitCardFields();

// A habit as the Habits screen shows it: today's row for its logging controls (habitTodayRow)
// with its sentence, its timing line, its nudge (nudge "", "missedOnce" or "freshStart", with
// nudgeText and nudgePose), this month's dots (daysInMonth, dayOfMonth, dayResults: day number →
// result) with their name, the days-kept line ("" at 0), and the edit button's name.
QVariantMap habitCardRow(const Habit& habit, const std::vector<HabitLog>& logs,
                         const std::string& today, const TextCatalogue& texts);

// The live habits, active ones first, then paused ones, each in the store's order.
std::vector<QVariantMap> habitCardRows(const std::vector<Habit>& habits,
                                       const std::vector<HabitLog>& logs, const std::string& today,
                                       const TextCatalogue& texts);

} // namespace gw
