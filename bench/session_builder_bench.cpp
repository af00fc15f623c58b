// How long one session build takes: the session prompt and the Plan screen rebuild on every
// change of length, energy, focus projects or habits.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/dates.h"
#include "core/session_builder.h"

namespace {

gw::Habit habit(std::string id, std::int64_t minutes, std::optional<std::string> fixedTime = {}) {
    gw::Habit h;
    h.id = std::move(id);
    h.defaultMinutes = minutes;
    if (fixedTime) {
        h.type = "fixed";
        h.fixedTime = std::move(fixedTime);
    }
    return h;
}

// A 12-hour day with lunch, three fixed habits, twelve floating ones, six weighted projects and
// today's tasks first.
gw::SessionInput longDay() {
    gw::SessionInput input;
    input.start = gw::atClockTime("2024-05-14", "07:00");
    input.minutes = 720;
    input.workMinutes = gw::blockMinutesFor("medium", input.settings);
    const double weights[] = {2, 1, 0.5, 1, 2, 1};
    for (int i = 0; i < 6; ++i) {
        input.focusProjects.push_back({"project" + std::to_string(i), weights[i]});
    }
    input.tasksFirst = {{gw::WorkItemKind::quickTasks, 25, ""},
                        {gw::WorkItemKind::task, 0, "task1"},
                        {gw::WorkItemKind::task, 0, "task2"}};
    input.habits = {habit("standup", 15, "09:30"), habit("call", 20, "15:00"),
                    habit("study", 15, "17:45")};
    const std::int64_t minutes[] = {10, 10, 5, 20, 5, 2, 2, 5, 5, 2, 15, 10};
    for (int i = 0; i < 12; ++i) {
        input.habits.push_back(habit("habit" + std::to_string(i), minutes[i]));
    }
    return input;
}

void BM_BuildSession12Hours(benchmark::State& state) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const gw::SessionInput input = longDay();
    std::size_t blocks = 0;
    for (auto _ : state) {
        auto drafts = gw::buildSession(input);
        blocks = drafts.size();
        benchmark::DoNotOptimize(drafts);
    }
    state.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_BuildSession12Hours)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
