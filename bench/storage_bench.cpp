// How the storage layer copes with five years of daily use: loading today, the calendar's month,
// the focus suggestion's last-worked map and both exports.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/dates.h"
#include "five_year_database.h"
#include "storage/data_export.h"
#include "storage/day_statistics.h"
#include "storage/repositories.h"

namespace {

using namespace gw;

// The members depend on their order: `data` sets the time zone and the last day, `today` and `now`
// are derived from it, and `repos` refers to the open database. The clock lambda holds `this`, so
// the object has to stay where it was built.
struct History {
    FiveYearDatabase data{"storage-bench", FiveYearDatabase::Today::Running};
    std::string today = data.today();
    std::int64_t now = atClockTime(today, "15:00");
    Repositories repos{data.db(), [this] { return now; }};
};

// Built on the first call and shared by all benchmarks. Being a local static, it is not made
// before main, when the constants of five_year_database.cpp might not be initialised yet; it is
// destroyed at normal exit, which removes the file.
History& history() {
    static History h;
    return h;
}

// What the store reads at start-up and on every new day.
void BM_LoadDay(benchmark::State& state) {
    auto& h = history();
    auto& repos = h.repos;
    for (auto _ : state) {
        auto settings = repos.settings.getAll();
        auto projects = repos.projects.list(true);
        auto habits = repos.habits.list(true);
        auto parkingOpen = repos.parking.countOpen();
        auto plan = repos.dayPlans.getByDate(h.today);
        // From the start of the day three days back to 24 hours past `now`.
        auto closeEvents =
            repos.events.listBetween(startOfDay(addDays(h.today, -3)), h.now + DAY_MS);
        // `plan` and, further down, `active` are dereferenced unchecked: Today::Running guarantees
        // both a plan for today and a running block.
        auto blocks = repos.blocks.listByPlan(plan->id);
        // From the first of the month up to today, here 2024-03-01 to 2024-03-13.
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
        benchmark::DoNotOptimize(monthProgress(h.repos, month));
    }
}
BENCHMARK(BM_MonthProgress)->Unit(benchmark::kMillisecond);

void BM_DaySummary(benchmark::State& state) {
    auto& h = history();
    // Read outside the loop, so only the summary itself is timed.
    const auto plan = *h.repos.dayPlans.getByDate(h.today);
    for (auto _ : state) {
        benchmark::DoNotOptimize(daySummary(h.repos, plan));
    }
}
BENCHMARK(BM_DaySummary)->Unit(benchmark::kMillisecond);

void BM_LastWorked(benchmark::State& state) {
    auto& h = history();
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.repos.projects.lastWorked());
    }
}
BENCHMARK(BM_LastWorked)->Unit(benchmark::kMillisecond);

void BM_ExportJson(benchmark::State& state) {
    auto& h = history();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Times both halves, collecting the rows and turning them into text.
        const auto text = exportJsonText(exportAll(h.repos));
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportJson)->Unit(benchmark::kMillisecond);

void BM_ExportHistoryCsv(benchmark::State& state) {
    auto& h = history();
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportHistoryCsv(h.repos));
    }
}
BENCHMARK(BM_ExportHistoryCsv)->Unit(benchmark::kMillisecond);

// One store action: a block finishes and its event is logged, committed together.
void BM_FinishBlockAction(benchmark::State& state) {
    // Adds an event row per iteration, so it is registered last: in the default order the
    // benchmarks above run on the history as built. The status is left alone, so findActive still
    // finds the block when the library calls this function again with more iterations.
    auto& h = history();
    auto& repos = h.repos;
    const auto active = *repos.blocks.findActive();
    for (auto _ : state) {
        h.data.db().transaction([&] {
            repos.blocks.update(active.id, {{"actualMinutes", std::int64_t{40}}});
            repos.events.append("block_completed", {{"blockId", active.id}});
        });
    }
}
BENCHMARK(BM_FinishBlockAction)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds the database up front, so that its long set-up doesn't fall into the first
    // benchmark's run.
    history();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
