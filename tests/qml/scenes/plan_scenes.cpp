#include "scene.h"
#include "scene_store.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace gw {
namespace {

// Two projects, a habit between blocks and one pinned in the afternoon.
void twoProjectsTwoHabits(SceneStore& scene) {
    AppStore& store = scene.store();
    addProject(store, "Thesis chapter 3", "#7C6FE0", "📚", "Rewrite the intro paragraph.");
    addProject(store, "Portfolio site", "#2A9D8F", "💻");
    store.createHabit(habitFields("Walk", "🚶", 10));
    store.createHabit(habitFields("Water", "💧", 2, "11:30"));
    store.createTask({"Reply to Sam", std::nullopt, "today", std::nullopt, "quick"});
    store.dismissMoment();
}

// A session under way: one block done, one running, and a block added after its end.
void sessionUnderWay(SceneStore& scene) {
    twoProjectsTwoHabits(scene);
    AppStore& store = scene.store();
    store.startSession(90, false);
    // The planned length is read from the active block, so the clock stops exactly at its end
    // however long the session made it. This must come before `finishActive`, while there is still
    // an active block.
    scene.advanceMinutes(store.state().active->block.plannedMinutes);
    store.finishActive("completed");
    store.startBlock();
    scene.advanceMinutes(3);
    NewBlock extra;
    extra.minutes = 25;
    // Added once the session is running, so it is not one of the blocks `startSession` laid out.
    store.addBlock(extra);
    store.dismissMoment();
}

// A plan whose blocks were all taken out.
void emptySession(SceneStore& scene) {
    // Both lists are empty, so a plan is saved that holds no blocks, unlike having no plan.
    scene.store().savePlan("medium", {}, {}, 60);
    scene.store().dismissMoment();
}

// Walks the visual children depth first and returns the first match, or null. An object that isn't
// a `QQuickItem` is compared by name but not searched further.
QObject* findNamed(QObject* from, const QString& name) {
    if (from->objectName() == name)
        return from;
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (QObject* found = findNamed(child, name))
                return found;
        }
    }
    return nullptr;
}

// Takes every block out of the draft, as the user would one by one.
void emptyDraft(QQuickWindow& window) {
    // The button is searched for afresh on each pass, as the one just pressed may have gone with
    // its block.
    while (QObject* remove = findNamed(window.contentItem(), QStringLiteral("removeDraft"))) {
        // A hidden button can still be found by name, so without this stop the loop could press it
        // for ever.
        if (!remove->property("visible").toBool())
            break;
        QMetaObject::invokeMethod(remove, "clicked");
        // Lets the page catch up with the removal before the next search.
        QCoreApplication::processEvents();
    }
}

// The end of the page: the draft list over the action bar.
void scrollToEnd(QQuickWindow& window) {
    if (QObject* main = findNamed(window.contentItem(), QStringLiteral("main"))) {
        // The furthest scroll offset is the content height less the visible height: 1400 of
        // content in a view of 900 gives 500. A page shorter than its view would give a negative
        // offset, so it is held at 0.
        const qreal end =
            main->property("contentHeight").toReal() - main->property("height").toReal();
        main->setProperty("contentY", std::max<qreal>(0, end));
        QCoreApplication::processEvents();
    }
}

// Both widths share the same seed and follow-up, so a narrow scene differs from its wide one only
// in name and size.
void addScene(std::vector<Scene>& scenes, const QString& name, const QString& location,
              const std::function<void(SceneStore&)>& seed,
              const std::function<void(QQuickWindow&)>& then = {}) {
    scenes.push_back({name, location, kWideScene, seed, then});
    scenes.push_back({name + QStringLiteral("-narrow"), location, kNarrowScene, seed, then});
}

} // namespace

std::vector<Scene> planScenes() {
    std::vector<Scene> scenes;
    addScene(scenes, QStringLiteral("plan-builder"), QStringLiteral("/plan?new=1&minutes=120"),
             twoProjectsTwoHabits);
    addScene(scenes, QStringLiteral("plan-builder-draft"),
             QStringLiteral("/plan?new=1&minutes=120"), twoProjectsTwoHabits, scrollToEnd);
    addScene(scenes, QStringLiteral("plan-builder-new-user"), QStringLiteral("/plan"), {});
    addScene(scenes, QStringLiteral("plan-builder-empty"), QStringLiteral("/plan"), {}, emptyDraft);
    addScene(scenes, QStringLiteral("plan-builder-over-a-plan"), QStringLiteral("/plan?new=1"),
             sessionUnderWay);
    addScene(scenes, QStringLiteral("plan-session"), QStringLiteral("/plan"), sessionUnderWay);
    addScene(scenes, QStringLiteral("plan-session-empty"), QStringLiteral("/plan"), emptySession);
    return scenes;
}

} // namespace gw
