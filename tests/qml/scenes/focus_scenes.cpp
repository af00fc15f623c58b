#include "scene.h"
#include "scene_store.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace gw {
namespace {

// `sendEvent` delivers at once rather than queueing, so both the press and the release have been
// handled when this returns.
void pressKey(QQuickWindow& window, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &release);
}

void pressW(QQuickWindow& window) {
    pressKey(window, Qt::Key_W, QStringLiteral("w"));
}

Project thesis(SceneStore& scene) {
    NewProject project;
    project.name = "Thesis chapter 3";
    project.colour = "#7C6FE0";
    project.icon = "📚";
    project.nextStep = "Halfway through the intro.\nNext: the example about Lisbon.";
    return scene.store().createProject(project);
}

// Adds a block to today's plan, starts it (for the starter minutes when asked) and lets
// `minutesIn` pass.
void runBlock(SceneStore& scene, NewBlock block, std::int64_t minutesIn, bool starter = false) {
    AppStore& store = scene.store();
    store.addBlock(block);
    const auto& blocks = store.state().blocks;
    // The search runs from the back, so if two planned blocks share kind and label, the later one
    // in the list is started. Project, task, habit and minutes are not compared.
    const auto added = std::find_if(blocks.rbegin(), blocks.rend(), [&](const Block& b) {
        return b.status == "planned" && b.kind == block.kind && b.label == block.label;
    });
    store.startBlock(added->id, starter ? std::optional(5) : std::nullopt);
    // The clock moves only after the start, so `minutesIn` counts from the beginning of the block.
    scene.advanceMinutes(minutesIn);
}

NewBlock projectBlock(const Project& project, std::int64_t minutes = 25) {
    NewBlock block;
    block.projectId = std::optional<std::string>(project.id);
    block.minutes = minutes;
    return block;
}

void projectRunning(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 10);
}

void projectPaused(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 10);
    scene.store().togglePause();
}

// 24 of the 25 planned minutes have passed, which leaves one.
void projectWrapUp(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 24);
}

// 26 minutes into a 25-minute block, so the clock stands one minute past the planned end.
void projectBell(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 26);
}

// Started for 5 minutes although the block is planned for 25. Exactly 5 pass, so the clock stands
// at the end of the starter and well short of the block's own end.
void starterBell(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 5, true);
}

// One minute past the end of a 90-minute block, where `projectBell` is one past 25.
void capBell(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene), 90), 91);
}

void noNumbers(SceneStore& scene) {
    // The settings are changed before the block starts, so it runs under them from its first
    // minute.
    scene.store().updateSettings({{"showTimerNumbers", false}, {"focusSound", true}});
    projectRunning(scene);
}

void quickTasks(SceneStore& scene) {
    AppStore& store = scene.store();
    for (const char* title :
         {"Reply to Sam about Friday", "Book the dentist", "Pay the water bill"})
        store.createTask(NewTask{title, std::nullopt, "today", std::nullopt, "quick"});
    // Created like the others and then marked done, so the day holds three open tasks and a
    // finished one.
    const Task done = store.createTask(NewTask{"Water the plants", std::nullopt, "today"});
    store.setTaskDone(done.id, true);
    NewBlock block;
    // The block names no project, task or habit; the label alone tells it apart, and `runBlock`
    // finds it again by that label.
    block.label = "tasks";
    block.minutes = 20;
    runBlock(scene, block, 4);
}

void taskBlock(SceneStore& scene) {
    const Task task = scene.store().createTask(
        NewTask{"Draft the grant summary", std::nullopt, "today", std::nullopt, "block"});
    NewBlock block;
    block.taskId = task.id;
    block.minutes = 30;
    runBlock(scene, block, 12);
}

// The block lasts 10 minutes, so the scenes below pass 3 to stop inside it and 11 to stop one
// minute after its planned end.
void habitBlock(SceneStore& scene, std::int64_t minutesIn) {
    HabitFields fields;
    fields.name = "Walk";
    fields.anchor = "lunch";
    fields.fullVersion = "go for a walk around the block";
    fields.tinyVersion = "Step outside for one minute";
    fields.defaultMinutes = 10;
    const Habit habit = scene.store().createHabit(fields);
    NewBlock block;
    block.kind = "habit";
    block.habitId = habit.id;
    block.minutes = 10;
    runBlock(scene, block, minutesIn);
}

void breakBlock(SceneStore& scene) {
    NewBlock block;
    block.kind = "break";
    block.minutes = 5;
    runBlock(scene, block, 2);
}

// A break just over, the project block after it waiting, and two thoughts parked.
void betweenBlocks(SceneStore& scene) {
    AppStore& store = scene.store();
    NewBlock rest;
    rest.kind = "break";
    rest.minutes = 5;
    store.addBlock(rest);
    store.addBlock(projectBlock(thesis(scene), 30));
    // The break was added first, so it is taken from the front of the list and the project block
    // stays planned behind it.
    store.startBlock(store.state().blocks.front().id);
    scene.advanceMinutes(5);
    // Both thoughts are captured before `finishActive`, after the break's 5 minutes are up but
    // before it is closed.
    store.capture("Call the dentist");
    store.capture("Idea: a reading list for the seminar");
    store.finishActive("completed");
}

// The only block this seed adds is ended after 10 of its 25 minutes, so no planned block is left
// to follow it.
void sessionOver(SceneStore& scene) {
    runBlock(scene, projectBlock(thesis(scene)), 10);
    scene.store().finishActive("skipped");
}

void liveSession(SceneStore& scene) {
    // The project is made before the session starts, so that there is something to plan from. The
    // returned project is not needed.
    thesis(scene);
    scene.store().startSession(120, false);
    scene.store().finishActive("completed");
    scene.store().clearLastFinished();
}

void awayAsked(SceneStore& scene) {
    projectRunning(scene);
    // The gap is handed to the store directly and does not come from the clock, which has moved
    // only 10 minutes.
    scene.store().setAwayGap(25 * MINUTE_MS);
}

// Without `then` the function is empty, and the scene carries nothing to run on the window.
Scene wide(const char* name, std::function<void(SceneStore&)> seed,
           std::function<void(QQuickWindow&)> then = {}) {
    return {QString::fromLatin1(name), QStringLiteral("/focus"), kWideScene, std::move(seed),
            std::move(then)};
}

// The main region scrolled to its end, where a narrow window keeps the card a step opens.
void scrollToEnd(QQuickWindow& window) {
    QQuickItem* main = findSceneItem(window.contentItem(), QStringLiteral("main"));
    if (!main)
        return;
    const qreal end = main->property("contentHeight").toReal() - main->height();
    main->setProperty("contentY", std::max<qreal>(0, end));
}

// The scenes whose state shows in a card under the controls.
bool cardUnderControls(const QString& name) {
    static const QStringList names{QStringLiteral("focus-wrapup-heads-up"),
                                   QStringLiteral("focus-wrap-open"),
                                   QStringLiteral("focus-bell"),
                                   QStringLiteral("focus-bell-wrap-open"),
                                   QStringLiteral("focus-bell-starter"),
                                   QStringLiteral("focus-bell-cap"),
                                   QStringLiteral("focus-quick-tasks-step"),
                                   QStringLiteral("focus-task-step"),
                                   QStringLiteral("focus-habit-step")};
    return names.contains(name);
}

} // namespace

std::vector<Scene> focusScenes() {
    std::vector<Scene> scenes{
        wide("focus-project", projectRunning),
        wide("focus-paused", projectPaused),
        wide("focus-no-numbers", noNumbers),
        wide("focus-wrapup-heads-up", projectWrapUp),
        wide("focus-wrap-open", projectRunning, pressW),
        wide("focus-bell", projectBell),
        wide("focus-bell-wrap-open", projectBell, pressW),
        wide("focus-bell-starter", starterBell),
        wide("focus-bell-cap", capBell),
        wide("focus-quick-tasks", quickTasks),
        wide("focus-quick-tasks-step", quickTasks, pressW),
        wide("focus-task", taskBlock),
        wide("focus-task-step", taskBlock, pressW),
        wide("focus-habit", [](SceneStore& scene) { habitBlock(scene, 3); }),
        wide("focus-habit-step", [](SceneStore& scene) { habitBlock(scene, 11); }),
        wide("focus-break", breakBlock),
        wide("focus-transition", betweenBlocks),
        wide("focus-transition-session-done", sessionOver),
        wide("focus-nothing", {}),
        wide("focus-nothing-live", liveSession),
        wide("focus-away", awayAsked),
    };
    // Each again in the narrow window.
    const std::size_t count = scenes.size();
    for (std::size_t i = 0; i < count; ++i) {
        Scene narrow = scenes[i];
        if (cardUnderControls(narrow.name)) {
            narrow.then = [first = narrow.then](QQuickWindow& window) {
                if (first) {
                    first(window);
                    QCoreApplication::processEvents();
                }
                scrollToEnd(window);
            };
        }
        narrow.name += QStringLiteral("-narrow");
        narrow.size = kNarrowScene;
        scenes.push_back(std::move(narrow));
    }
    return scenes;
}

} // namespace gw
