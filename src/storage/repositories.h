#pragma once

#include "core/dates.h"
#include "storage/blocks_repository.h"
#include "storage/day_plans_repository.h"
#include "storage/events_repository.h"
#include "storage/habit_logs_repository.h"
#include "storage/habits_repository.h"
#include "storage/parking_repository.h"
#include "storage/projects_repository.h"
#include "storage/settings_repository.h"
#include "storage/tasks_repository.h"

namespace gw {

// One repository per table over one connection. The clock and id maker are injectable so
// tests can fix them.
class Repositories {
public:
    explicit Repositories(Database& db, Clock now = wallClockMs, IdMaker ids = newId);

    Database& db;
    ProjectsRepository projects;
    TasksRepository tasks;
    HabitsRepository habits;
    HabitLogsRepository habitLogs;
    DayPlansRepository dayPlans;
    BlocksRepository blocks;
    ParkingRepository parking;
    EventsRepository events;
    SettingsRepository settings;
    Clock now;
    // For records made outside a repository (a plan's new blocks).
    IdMaker makeId;

private:
    explicit Repositories(const RepoContext& ctx);
};

} // namespace gw
