#pragma once

#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/texts.h"

namespace gw {

// "due today" for a date on or before today, "due tomorrow", else "due Tue, Dec 22".
std::string dueText(const std::string& dueDate, const std::string& today,
                    const TextCatalogue& texts);

struct TaskRowContext {
    std::string today;
    std::int64_t now = 0;
    std::int64_t nudgeDays = 7;
    const TextCatalogue& texts;
};

// The fields of a task row (see taskRows), for a RecordListModel.
QStringList taskRowFields();

// One row per task, in the given order. With `neighbours`, each row knows the tasks above and
// below it (their ids), which the row needs to offer moving.
std::vector<QVariantMap> taskRows(const std::vector<Task>& tasks, const TaskRowContext& context,
                                  bool neighbours);

} // namespace gw
