#pragma once

// Records in their JSON shape: the product's field names in record order, absent values as null.

#include <nlohmann/json.hpp>

#include "core/records.h"

namespace gw {

nlohmann::ordered_json toJson(const Project& p);
nlohmann::ordered_json toJson(const Task& t);
nlohmann::ordered_json toJson(const Habit& h);
nlohmann::ordered_json toJson(const HabitLog& l);
nlohmann::ordered_json toJson(const DayPlan& d);
// Without the timer, which is not part of the record.
nlohmann::ordered_json toJson(const Block& b);
nlohmann::ordered_json toJson(const ParkingItem& p);
nlohmann::ordered_json toJson(const EventRecord& e);

} // namespace gw
