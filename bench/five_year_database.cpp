/*
 * Writes a made-up history through the app's own repositories into a fresh temporary database
 * file. The constructor sets the time zone, migrates the empty file and lets buildHistory fill it
 * day by day inside one transaction; for Today::Running, startLastBlock then sets one block of the
 * last day going. All of them share one clock variable: buildHistory moves it, the repositories
 * read it through a lambda, and the timer starts from where it was left. The destructor closes the
 * database and deletes the file.
 */
#include "five_year_database.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <vector>

#include <unistd.h>

#include "core/dates.h"
#include "core/timer.h"
#include "storage/migrations.h"
#include "storage/repositories.h"

namespace gw {
namespace {

// Day 0 is 2019-03-15 and day 1825 is 2024-03-13, with two leap days in between; that last date is
// what today() returns.
constexpr int kDays = 1826;
constexpr int kProjects = 20;
constexpr int kHabits = 60;
constexpr int kHabitLogsPerDay = 8;
constexpr int kBlocksPerDay = 10;
constexpr int kEventsPerDay = 22;
constexpr int kTasks = 2000;
const std::string kFirstDay = "2019-03-15";

// Ids made by a counter keep the build deterministic.
IdMaker counterIds() {
    auto next = std::make_shared<std::int64_t>(0);
    // The counter sits behind a shared_ptr, so copies of the function continue one sequence
    // instead of repeating ids. Starting from 100000000000 keeps the last group at twelve digits:
    // the first id ends in 100000000001.
    return [next] { return "00000000-0000-4000-8000-" + std::to_string(100000000000 + ++*next); };
}

void buildHistory(Repositories& repos, std::int64_t& clock, int days) {
    // The standard fixes the output of mt19937 for a given seed, so the same tasks become one-off
    // on every platform.
    std::mt19937 random(42);
    std::vector<std::string> projects;
    for (int i = 0; i < kProjects; ++i) {
        projects.push_back(
            repos.projects.create({.name = "Project " + std::to_string(i), .colour = "#ff7a59"})
                .id);
    }
    std::vector<std::string> habits;
    for (int i = 0; i < kHabits; ++i) {
        habits.push_back(
            repos.habits.create({.name = "Habit " + std::to_string(i), .defaultMinutes = 5}).id);
    }
    // Integer division gives 2000 / 1826 + 1 = 2, so the tasks are used up after the first 1000
    // days and tasksMade ends the loop from then on.
    const int tasksPerDay = kTasks / kDays + 1;
    int tasksMade = 0;
    for (int day = 0; day < days; ++day) {
        const std::string date = addDays(kFirstDay, day);
        const std::int64_t start = atClockTime(date, "09:00");
        // Must come before the day's writes, as the repositories take the time from here. After
        // the last day it still holds 09:00 of that day.
        clock = start;
        const auto plan = repos.dayPlans.upsert(date, "medium", {projects[day % kProjects]});
        repos.dayPlans.setReflection(plan.id, "Day " + std::to_string(day) + ", fine, \"ok\"");
        std::vector<Block> blocks;
        for (int i = 0; i < kBlocksPerDay; ++i) {
            Block b;
            b.id = "b-" + std::to_string(day) + "-" + std::to_string(i);
            b.createdAt = b.updatedAt = start;
            b.dayPlanId = plan.id;
            b.kind = i % 3 == 2 ? "habit" : "work";
            b.projectId = projects[(day + i) % kProjects];
            // Slots are 45 minutes apart and 40 long, so blocks don't overlap: block 0 runs 09:00
            // to 09:40, block 9 from 15:45 to 16:25.
            b.plannedStart = start + i * 45 * MINUTE_MS;
            b.plannedMinutes = 40;
            b.sortOrder = i;
            b.status = i % 5 == 4 ? "skipped" : "done";
            b.actualStart = b.plannedStart;
            b.actualEnd = b.plannedStart + 40 * MINUTE_MS;
            b.actualMinutes = 40;
            blocks.push_back(b);
        }
        repos.blocks.insertMany(blocks);
        for (int i = 0; i < kHabitLogsPerDay; ++i) {
            // Eight neighbouring indexes out of 60 are distinct, so no habit is logged twice in a
            // day: day 0 takes habits 0 to 7, day 1 takes 7 to 14.
            repos.habitLogs.set(habits[(day * 7 + i) % kHabits], date,
                                i % 3 == 0 ? "tiny" : "full");
        }
        for (int i = 0; i < kEventsPerDay; ++i) {
            repos.events.append(
                i == kEventsPerDay - 1 ? "day_closed" : "block_completed",
                {{"blockId", blocks[static_cast<std::size_t>(i % kBlocksPerDay)].id},
                 {"date", date},
                 {"tomorrow", addDays(date, 1)},
                 {"projectId", projects[static_cast<std::size_t>(i) % projects.size()]}},
                start + i * 20 * MINUTE_MS);
        }
        for (int i = 0; i < tasksPerDay && tasksMade < kTasks; ++i, ++tasksMade) {
            const bool oneOff = random() % 2 == 0;
            const auto task = repos.tasks.create(
                {.title = "Task " + std::to_string(tasksMade),
                 .projectId = oneOff
                                  ? std::nullopt
                                  : std::optional<std::string>(projects[tasksMade % kProjects])});
            if (day < kDays - 10) {
                repos.tasks.update(task.id, {{"done", true}});
            }
        }
        if (day % 3 == 0) {
            repos.parking.create("Thought on day " + std::to_string(day));
        }
    }
}

// Needs a plan with at least one block on `date`, as neither the lookup nor back() is checked.
void startLastBlock(Repositories& repos, const std::string& date, std::int64_t now) {
    const auto blocks = repos.blocks.listByPlan(repos.dayPlans.getByDate(date)->id);
    repos.blocks.update(blocks.back().id, {{"status", "active"}});
    repos.blocks.setTimer(blocks.back().id, startTimer(now, 40));
}

} // namespace

FiveYearDatabase::FiveYearDatabase(const std::string& name, Today today)
    : path_((std::filesystem::temp_directory_path() /
             ("gw-" + name + "-" + std::to_string(::getpid()) + ".db"))
                .string()) {
    // Set before the first date is worked out, since the day starts written below depend on the
    // zone.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    today_ = addDays(kFirstDay, kDays - 1);
    std::filesystem::remove(path_);
    db_ = std::make_unique<Database>(path_);
    applyMigrations(*db_);
    std::int64_t clock = 0;
    Repositories writer(
        *db_, [&clock] { return clock; }, counterIds());
    // One commit for the whole build instead of one per write keeps the set-up short.
    db_->transaction([&] {
        if (today == Today::Running) {
            buildHistory(writer, clock, kDays);
            startLastBlock(writer, today_, clock);
        } else {
            buildHistory(writer, clock, kDays - 1);
        }
    });
}

FiveYearDatabase::~FiveYearDatabase() {
    // Closed by hand, because members are destroyed only after this body and the file would
    // otherwise be removed while still open.
    db_.reset();
    std::filesystem::remove(path_);
}

} // namespace gw
