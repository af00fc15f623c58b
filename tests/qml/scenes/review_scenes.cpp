#include "scene.h"
#include "scene_store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

namespace gw {
namespace {

struct Kept {
    Project thesis, portfolio;
    Habit walk, water;
};

Kept projectsAndHabits(AppStore& store) {
    Kept kept;
    kept.thesis =
        addProject(store, "Thesis chapter 3", "#7C6FE0", "📚", "Rewrite the intro paragraph.");
    kept.portfolio = addProject(store, "Portfolio site", "#2A9D8F", "💻");
    kept.walk = store.createHabit(habitFields("Walk", "🚶", 10));
    kept.water = store.createHabit(habitFields("Water", "💧", 2));
    return kept;
}

// A lived day written straight to the repositories: finished work blocks, habits, done tasks.
void livedDay(SceneStore& scene, const Kept& kept, const std::string& date,
              std::int64_t focusMinutes, int habits, int tasks) {
    Repositories& repos = scene.repos();
    const std::int64_t savedClock = scene.clock;
    // The repositories read scene.clock through the function SceneStore gives them, so they see
    // 18:00 on the lived date while the rows below are written.
    scene.clock = atClockTime(date, "18:00");
    const DayPlan plan = repos.dayPlans.upsert(date, "medium", {kept.thesis.id});
    std::vector<Block> blocks;
    // Cuts the minutes into blocks of at most 50, starting an hour apart so they cannot overlap:
    // 95 gives 50 at 09:00 and 45 at 10:00. With 0 the day has a plan but no blocks.
    for (std::int64_t left = focusMinutes, i = 0; left > 0; left -= 50, ++i) {
        Block block;
        block.id = plan.id + "-" + std::to_string(i);
        block.dayPlanId = plan.id;
        block.kind = "work";
        // Every third block goes to the portfolio: of the four blocks that 200 minutes make, only
        // the one with i = 2.
        block.projectId = i % 3 == 2 ? kept.portfolio.id : kept.thesis.id;
        block.plannedStart = atClockTime(date, "09:00") + i * 60 * MINUTE_MS;
        block.plannedMinutes = std::min<std::int64_t>(left, 50);
        block.sortOrder = i;
        block.status = "done";
        block.actualStart = block.plannedStart;
        block.actualMinutes = block.plannedMinutes;
        block.actualEnd = block.plannedStart + block.plannedMinutes * MINUTE_MS;
        blocks.push_back(block);
    }
    repos.blocks.insertMany(blocks);
    const Habit* habitList[] = {&kept.walk, &kept.water};
    for (int i = 0; i < habits && i < 2; ++i)
        repos.habitLogs.set(habitList[i]->id, date, i == 1 ? "tiny" : "full");
    for (int i = 0; i < tasks; ++i) {
        const Task task = repos.tasks.create({"Errand " + std::to_string(i), std::nullopt});
        repos.tasks.update(task.id, {{"done", true}});
    }
    // Without this, today's session would start on the last date lived, in November.
    scene.clock = savedClock;
}

// Two weeks of December and the end of November, then a morning's session today.
void seededMonth(SceneStore& scene) {
    AppStore& store = scene.store();
    const Kept kept = projectsAndHabits(store);
    // One entry for each day from 1 to 14 December, ending the day before the scene's own date.
    // The index also sets the habits and tasks: index 9, the 10th, gets 30 minutes, 9 % 3 = 0
    // habits and 9 % 4 = 1 task.
    const std::int64_t minutes[] = {0, 20, 45, 95, 200, 0, 60, 150, 180, 30, 0, 120, 75, 240};
    for (int day = 0; day < 14; ++day)
        livedDay(scene, kept, addDays("2026-12-01", day), minutes[day], day % 3, day % 4);
    livedDay(scene, kept, "2026-11-28", 100, 2, 1);
    livedDay(scene, kept, "2026-11-27", 35, 1, 0);
    store.updateSettings({{"motion", std::string("reduce")}});
    store.startSession(120, false);
    for (int i = 0; i < 3 && store.state().active; ++i) {
        scene.advanceMinutes(store.state().active->block.plannedMinutes);
        store.finishActive("completed", std::string("Next: the Lisbon example"), "full");
    }
    store.logHabit(kept.walk.id, "full");
    store.logHabit(kept.water.id, "tiny");
    store.capture("Call the dentist");
    store.capture("Idea: a reading list for the seminar");
    store.dismissMoment();
    // The loop above wrote a plan for this date. Keep the date among the lived days, since the
    // plan is dereferenced straight away.
    const auto plan = scene.repos().dayPlans.getByDate("2026-12-10");
    scene.repos().dayPlans.setReflection(plan->id, "Long walk at lunch helped.");
}

void projectsOnly(SceneStore& scene) {
    projectsAndHabits(scene.store());
}

// The reads run off the window's thread: give them a moment before the picture.
void settle(QQuickWindow&) {
    // Runs short event loops of 20 ms until 400 ms have passed. Sleeping instead would block this
    // thread, and results posted back to it would not be delivered before the picture.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void addBoth(std::vector<Scene>& scenes, const QString& name, const QString& location,
             const std::function<void(SceneStore&)>& seed) {
    scenes.push_back({name, location, kWideScene, seed, settle});
    scenes.push_back({name + QStringLiteral("-narrow"), location, kNarrowScene, seed, settle});
}

} // namespace

std::vector<Scene> reviewScenes() {
    std::vector<Scene> scenes;
    addBoth(scenes, QStringLiteral("wins-empty"), QStringLiteral("/summary"), {});
    addBoth(scenes, QStringLiteral("wins-full"), QStringLiteral("/summary"), seededMonth);
    addBoth(scenes, QStringLiteral("wins-past"), QStringLiteral("/summary/2026-12-10"),
            seededMonth);
    addBoth(scenes, QStringLiteral("history-empty"), QStringLiteral("/history"), {});
    addBoth(scenes, QStringLiteral("history-full"), QStringLiteral("/history"), seededMonth);
    addBoth(scenes, QStringLiteral("calendar-empty"), QStringLiteral("/calendar"), {});
    addBoth(scenes, QStringLiteral("calendar-full"), QStringLiteral("/calendar"), seededMonth);
    addBoth(scenes, QStringLiteral("shutdown-empty"), QStringLiteral("/shutdown"), {});
    addBoth(scenes, QStringLiteral("shutdown-projects"), QStringLiteral("/shutdown"), projectsOnly);
    addBoth(scenes, QStringLiteral("shutdown-full"), QStringLiteral("/shutdown"), seededMonth);
    return scenes;
}

} // namespace gw
