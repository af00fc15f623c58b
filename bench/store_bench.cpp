// The store's hot actions on a database holding five years of daily use: each must stay well
// under the time a key press should take. Reported per action as p50 and p99 of single calls.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app_store.h"
#include "core/block_rules.h"
#include "core/dates.h"
#include "storage/migrations.h"

namespace {

using namespace gw;

constexpr int kDays = 1826;
constexpr int kProjects = 20;
constexpr int kHabits = 12;
constexpr int kBlocksPerDay = 10;
constexpr int kEventsPerDay = 22;
const std::string kFirstDay = "2019-03-15";

// Past days only: done and skipped blocks, habit logs and their events. The store's queries
// touch today, so what matters is the size of the tables and their indexes.
void buildPastDays(Repositories& repos, std::int64_t& clock) {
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
    for (int day = 0; day < kDays - 1; ++day) {
        const std::string date = addDays(kFirstDay, day);
        clock = atClockTime(date, "09:00");
        const auto plan = repos.dayPlans.upsert(date, "medium", {projects[day % kProjects]});
        std::vector<Block> blocks;
        for (int i = 0; i < kBlocksPerDay; ++i) {
            Block b;
            b.id = "b-" + std::to_string(day) + "-" + std::to_string(i);
            b.createdAt = b.updatedAt = clock;
            b.dayPlanId = plan.id;
            b.kind = i % 2 == 1 ? "habit" : "work";
            b.projectId = projects[static_cast<std::size_t>((day + i) % kProjects)];
            b.plannedStart = clock + i * 45 * MINUTE_MS;
            b.plannedMinutes = 40;
            b.sortOrder = i;
            b.status = i % 5 == 4 ? "skipped" : "done";
            b.actualStart = b.plannedStart;
            b.actualEnd = b.plannedStart + 40 * MINUTE_MS;
            b.actualMinutes = 40;
            blocks.push_back(b);
        }
        repos.blocks.insertMany(blocks);
        repos.habitLogs.set(habits[static_cast<std::size_t>(day % kHabits)], date, "full");
        for (int i = 0; i < kEventsPerDay; ++i) {
            repos.events.append("block_completed", {{"blockId", blocks[i % kBlocksPerDay].id}},
                                clock + i * 20 * MINUTE_MS);
        }
    }
}

struct Bench {
    std::string path;
    std::int64_t clock = 0;
    std::unique_ptr<Database> db;
    std::unique_ptr<Repositories> repos;
    std::unique_ptr<AppStore> store;

    ~Bench() {
        store.reset();
        repos.reset();
        db.reset();
        std::filesystem::remove(path);
    }
};

// Built once; the repositories and the store read the clock of this one object.
Bench& bench() {
    static Bench b;
    if (!b.store) {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        b.path = (std::filesystem::temp_directory_path() /
                  ("gw-store-bench-" + std::to_string(::getpid()) + ".db"))
                     .string();
        std::filesystem::remove(b.path);
        b.db = std::make_unique<Database>(b.path);
        applyMigrations(*b.db);
        b.repos = std::make_unique<Repositories>(*b.db, [] { return b.clock; });
        b.db->transaction([] { buildPastDays(*b.repos, b.clock); });
        b.clock = atClockTime(addDays(kFirstDay, kDays - 1), "08:00");
        b.store = std::make_unique<AppStore>(Services{b.repos.get(), nullptr, nullptr},
                                             [] { return b.clock; });
        b.store->init();
    }
    return b;
}

AppStore& store() {
    return *bench().store;
}

void tick() {
    bench().clock += 7 * SECOND_MS;
}

// A real day holds a few dozen blocks; past that the bench moves on to the next morning.
void keepDayRealistic() {
    if (store().state().blocks.size() < 30) {
        return;
    }
    if (store().state().active) {
        store().finishActive("completed");
    }
    bench().clock = atClockTime(addDays(store().state().today, 1), "08:00");
    store().loadDay();
}

void ensurePending() {
    keepDayRealistic();
    if (!nextPendingBlock(store().state().blocks)) {
        const auto focus = store().suggestFocus();
        store().savePlan("medium", focus, store().draftSession(180, "medium", focus, {}), 180);
    }
}

void ensureActive() {
    if (!store().state().active) {
        ensurePending();
        store().startBlock();
    }
}

// Times `action` alone; `prepare` runs untimed before it.
void measure(benchmark::State& state, const std::function<void()>& prepare,
             const std::function<void()>& action) {
    std::vector<double> samples;
    for (auto _ : state) {
        tick();
        prepare();
        const auto begin = std::chrono::steady_clock::now();
        action();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1000.0);
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1,
                                static_cast<std::size_t>(q * static_cast<double>(samples.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
}

void BM_StartBlock(benchmark::State& state) {
    measure(state, ensurePending, [] { store().startBlock(); });
}
BENCHMARK(BM_StartBlock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_TogglePause(benchmark::State& state) {
    measure(state, ensureActive, [] { store().togglePause(); });
}
BENCHMARK(BM_TogglePause)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_FinishActive(benchmark::State& state) {
    measure(state, ensureActive, [] { store().finishActive("completed", "next step"); });
}
BENCHMARK(BM_FinishActive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_SavePlan(benchmark::State& state) {
    std::vector<std::string> focus;
    std::vector<DraftBlock> drafts;
    measure(
        state,
        [&] {
            keepDayRealistic();
            focus = store().suggestFocus();
            drafts = store().draftSession(180, "medium", focus, {});
        },
        [&] { store().savePlan("medium", focus, drafts, 180); });
}
BENCHMARK(BM_SavePlan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
