// How the storage layer copes with five years of daily use: loading today, the calendar's month,
// the focus suggestion's last-worked map and both exports.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "core/dates.h"
#include "core/timer.h"
#include "storage/data_export.h"
#include "storage/day_statistics.h"
#include "storage/migrations.h"
#include "storage/repositories.h"

namespace {

using namespace gw;

constexpr int kDays = 1826;
constexpr int kProjects = 20;
constexpr int kHabits = 60;
constexpr int kHabitLogsPerDay = 8;
constexpr int kBlocksPerDay = 10;
constexpr int kEventsPerDay = 22;
constexpr int kTasks = 2000;
const std::string kFirstDay = "2019-03-15";

struct History {
    std::string path;
    std::string today;
    std::int64_t now = 0;
    std::unique_ptr<Database> db;
    std::unique_ptr<Repositories> repos;
};

// Ids made by a counter keep the build deterministic.
IdMaker counterIds() {
    auto next = std::make_shared<std::int64_t>(0);
    return [next] { return "00000000-0000-4000-8000-" + std::to_string(100000000000 + ++*next); };
}

void buildHistory(Repositories& repos, std::int64_t& clock) {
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
    const int tasksPerDay = kTasks / kDays + 1;
    int tasksMade = 0;
    for (int day = 0; day < kDays; ++day) {
        const std::string date = addDays(kFirstDay, day);
        const std::int64_t start = atClockTime(date, "09:00");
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
    // Today's last block is running.
    const std::string today = addDays(kFirstDay, kDays - 1);
    const auto blocks = repos.blocks.listByPlan(repos.dayPlans.getByDate(today)->id);
    repos.blocks.update(blocks.back().id, {{"status", "active"}});
    repos.blocks.setTimer(blocks.back().id, startTimer(clock, 40));
}

History& history() {
    static History h = [] {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        History built;
        built.path = (std::filesystem::temp_directory_path() /
                      ("gw-storage-bench-" + std::to_string(::getpid()) + ".db"))
                         .string();
        std::filesystem::remove(built.path);
        built.db = std::make_unique<Database>(built.path);
        applyMigrations(*built.db);
        std::int64_t clock = 0;
        Repositories writer(
            *built.db, [&clock] { return clock; }, counterIds());
        built.db->transaction([&] { buildHistory(writer, clock); });
        built.today = addDays(kFirstDay, kDays - 1);
        built.now = atClockTime(built.today, "15:00");
        const auto now = built.now;
        built.repos = std::make_unique<Repositories>(*built.db, [now] { return now; });
        return built;
    }();
    return h;
}

// What the store reads at start-up and on every new day.
void BM_LoadDay(benchmark::State& state) {
    auto& h = history();
    auto& repos = *h.repos;
    for (auto _ : state) {
        auto settings = repos.settings.getAll();
        auto projects = repos.projects.list(true);
        auto habits = repos.habits.list(true);
        auto parkingOpen = repos.parking.countOpen();
        auto plan = repos.dayPlans.getByDate(h.today);
        auto closeEvents =
            repos.events.listBetween(startOfDay(addDays(h.today, -3)), h.now + DAY_MS);
        auto blocks = repos.blocks.listByPlan(plan->id);
        auto logs = repos.habitLogs.listRange(h.today.substr(0, 7) + "-01", h.today);
        auto tasks = repos.tasks.listOneOff(startOfDay(h.today));
        auto active = repos.blocks.findActive();
        auto timer = repos.blocks.getTimer(active->id);
        benchmark::DoNotOptimize(settings);
        benchmark::DoNotOptimize(projects);
        benchmark::DoNotOptimize(habits);
        benchmark::DoNotOptimize(parkingOpen);
        benchmark::DoNotOptimize(closeEvents);
        benchmark::DoNotOptimize(blocks);
        benchmark::DoNotOptimize(logs);
        benchmark::DoNotOptimize(tasks);
        benchmark::DoNotOptimize(timer);
    }
}
BENCHMARK(BM_LoadDay)->Unit(benchmark::kMillisecond);

void BM_MonthProgress(benchmark::State& state) {
    auto& h = history();
    const auto month = h.today.substr(0, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(monthProgress(*h.repos, month));
    }
}
BENCHMARK(BM_MonthProgress)->Unit(benchmark::kMillisecond);

void BM_DaySummary(benchmark::State& state) {
    auto& h = history();
    const auto plan = *h.repos->dayPlans.getByDate(h.today);
    for (auto _ : state) {
        benchmark::DoNotOptimize(daySummary(*h.repos, plan));
    }
}
BENCHMARK(BM_DaySummary)->Unit(benchmark::kMillisecond);

void BM_LastWorked(benchmark::State& state) {
    auto& h = history();
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.repos->projects.lastWorked());
    }
}
BENCHMARK(BM_LastWorked)->Unit(benchmark::kMillisecond);

void BM_ExportJson(benchmark::State& state) {
    auto& h = history();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = exportJsonText(exportAll(*h.repos));
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportJson)->Unit(benchmark::kMillisecond);

void BM_ExportHistoryCsv(benchmark::State& state) {
    auto& h = history();
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportHistoryCsv(*h.repos));
    }
}
BENCHMARK(BM_ExportHistoryCsv)->Unit(benchmark::kMillisecond);

// One store action: a block finishes and its event is logged, committed together.
void BM_FinishBlockAction(benchmark::State& state) {
    auto& h = history();
    auto& repos = *h.repos;
    const auto active = *repos.blocks.findActive();
    for (auto _ : state) {
        h.db->transaction([&] {
            repos.blocks.update(active.id, {{"actualMinutes", std::int64_t{40}}});
            repos.events.append("block_completed", {{"blockId", active.id}});
        });
    }
}
BENCHMARK(BM_FinishBlockAction)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    history();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(history().path);
    return 0;
}
