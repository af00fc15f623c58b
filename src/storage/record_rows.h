#pragma once

// Rows of the record tables turned into records, each field through its reading rule.

#include <optional>
#include <vector>

#include "core/records.h"
#include "storage/database.h"

namespace gw {

Project projectFromRow(const DbRow& row);
Task taskFromRow(const DbRow& row);
Habit habitFromRow(const DbRow& row);
HabitLog habitLogFromRow(const DbRow& row);
DayPlan dayPlanFromRow(const DbRow& row);
Block blockFromRow(const DbRow& row);
ParkingItem parkingItemFromRow(const DbRow& row);
EventRecord eventFromRow(const DbRow& row);

template <class Record>
std::vector<Record> mapRows(const DbRows& rows, Record (*map)(const DbRow&)) {
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const auto& row : rows) {
        records.push_back(map(row));
    }
    return records;
}

// The first row as a record, or nothing when the query found none.
template <class Record>
std::optional<Record> firstRecord(const DbRows& rows, Record (*map)(const DbRow&)) {
    if (rows.empty()) {
        return std::nullopt;
    }
    return map(rows.front());
}

} // namespace gw
