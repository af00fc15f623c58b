// The store's hot actions on a database holding five years of daily use: each must stay well
// under the time a key press should take. Reported per action as p50 and p99 of single calls.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/app_store.h"
#include "core/block_rules.h"
#include "core/dates.h"
#include "five_year_database.h"

namespace {

using namespace gw;

// The store's queries touch today, so what matters is the size of the tables and their
// indexes; today itself starts without a plan. The repositories and the store read the clock of
// this one object.
struct Bench {
    FiveYearDatabase data{"store-bench", FiveYearDatabase::Today::Empty};
    std::int64_t clock = atClockTime(data.today(), "08:00");
    Repositories repos{data.db(), [this] { return clock; }};
    AppStore store{Services{&repos, nullptr, nullptr}, [this] { return clock; }};

    Bench() { store.init(); }
};

Bench& bench() {
    static Bench b;
    return b;
}

AppStore& store() {
    return bench().store;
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
