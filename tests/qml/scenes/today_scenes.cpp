#include "scene.h"
#include "scene_store.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace gw {
namespace {

// Two projects, two habits, a few tasks and two parked thoughts: what a week-old user has.
void usualDay(SceneStore& scene) {
    AppStore& store = scene.store();
    addProject(store, "Thesis chapter 3", "#7C6FE0", "📚",
               "Rewrite the intro paragraph.\nThen the Lisbon example.");
    addProject(store, "Portfolio site", "#2A9D8F", "💻", "");
    HabitFields walk = habitFields("Walk", "🚶", 10);
    walk.fullVersion = "walk around the block";
    walk.tinyVersion = "step outside and take five breaths";
    store.createHabit(walk);
    const Habit logged = store.createHabit(habitFields("Water", "💧", 2, "15:00"));
    store.logHabit(logged.id, "tiny");
    for (const char* title : {"Renew passport", "Reply to Sam", "Book the dentist", "Pay rent"})
        store.createTask({title, std::nullopt, "today", std::nullopt, "quick"});
    store.createTask({"Sort the photos", std::nullopt, "later", std::nullopt, "block"});
    store.capture("Call the dentist");
    store.capture("Idea: a reading list for the seminar");
    store.dismissMoment();
}

void inProgress(SceneStore& scene) {
    usualDay(scene);
    scene.store().startSession(120, false);
    scene.advanceMinutes(12);
}

void nextUp(SceneStore& scene) {
    usualDay(scene);
    scene.store().startSession(120, false);
    // The clock moves before the block is finished, so it ends at 10:25 rather than at the moment
    // it began.
    scene.advanceMinutes(25);
    scene.store().finishActive("completed");
    scene.store().dismissMoment();
}

// The morning's session stopped after one block; an hour later it is no longer live.
void welcomeBack(SceneStore& scene) {
    nextUp(scene);
    // The clock now reads 11:25, an hour after the finished block.
    scene.advanceMinutes(60);
}

void allDone(SceneStore& scene) {
    usualDay(scene);
    AppStore& store = scene.store();
    store.startSession(30, false);
    // Each pass moves the clock by the current block's own planned length before finishing it. The
    // loop ends when finishing a block leaves no other one active.
    while (store.state().active) {
        scene.advanceMinutes(store.state().active->block.plannedMinutes);
        store.finishActive("completed");
    }
    store.dismissMoment();
}

// Last night's close picked the thesis to start with.
void startWith(SceneStore& scene) {
    AppStore& store = scene.store();
    usualDay(scene);
    // The thesis is the project usualDay creates first. The id is copied because it is used after
    // the day has been reloaded.
    const std::string thesis = store.state().projects.front().id;
    const std::int64_t morning = scene.clock;
    // usualDay has already run at today's clock, so its tasks and habits belong to today. Only the
    // close happens on the 14th: loadDay is called after each clock change so that the store works
    // on the evening before, then on this morning again.
    scene.clock = atClockTime("2026-12-14", "18:00");
    store.loadDay();
    store.closeDay(thesis, "Rewrite the intro paragraph.\nThen the Lisbon example.");
    scene.clock = morning;
    store.loadDay();
    store.dismissMoment();
}

void closeOfDay(SceneStore& scene) {
    usualDay(scene);
    scene.store().startSession(60, false);
    // From 10:00 this brings the clock to 18:00, with the block still active until the next call
    // finishes it.
    scene.advanceMinutes(8 * 60);
    scene.store().finishActive("completed");
    scene.store().dismissMoment();
}

void promptOpen(SceneStore& scene) {
    usualDay(scene);
    scene.store().openSessionPrompt();
}

void promptContinue(SceneStore& scene) {
    welcomeBack(scene);
    scene.store().openSessionPrompt();
}

// Depth-first through items and their QObject children (dialogs live on the overlay).
QObject* findNamed(QObject* from, const QString& name) {
    if (from->objectName() == name)
        return from;
    // An item's visual children need not be its QObject children, so both lists are searched. An
    // object in both may be visited twice, which costs time but does not change the first match.
    QList<QObject*> next = from->children();
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems())
            next.append(child);
    }
    for (QObject* child : next) {
        if (QObject* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Presses a control of the open prompt, or calls the length picker's state.
std::function<void(QQuickWindow&)> inPrompt(const char* name, const char* method,
                                            const QString& argument = {}) {
    // The callback runs long after inPrompt returns. It copies the argument but only the pointers
    // for name and method, so those must be string literals or live as long as the scene.
    return [=](QQuickWindow& window) {
        QObject* target = findNamed(window.contentItem(), QString::fromLatin1(name));
        if (!target)
            return;
        // The picker's methods are called on the object in its state property, not on the item
        // that was found.
        if (QString::fromLatin1(name) == u"lengthPicker")
            target = target->property("state").value<QObject*>();
        // Null means the method takes no argument. An empty string that is not null would still be
        // passed on.
        if (argument.isNull())
            QMetaObject::invokeMethod(target, method);
        else
            QMetaObject::invokeMethod(target, method, Q_ARG(QString, argument));
    };
}

std::function<void(QQuickWindow&)> typeLength(const char* text) {
    return [=](QQuickWindow& window) {
        // Custom mode is chosen first, then the text is set, as a user would do it.
        inPrompt("lengthPicker", "chooseCustom")(window);
        inPrompt("lengthPicker", "setCustomText", QString::fromUtf8(text))(window);
    };
}

void chooseFresh(QQuickWindow& window) {
    // A QML signal can be invoked like a method, so this raises the click without a mouse event or
    // a position. If the option is not there, the picture is taken as it stands.
    if (QObject* option = findNamed(window.contentItem(), QStringLiteral("choice-new")))
        QMetaObject::invokeMethod(option, "clicked");
}

void addScene(std::vector<Scene>& scenes, const QString& name,
              const std::function<void(SceneStore&)>& seed,
              const std::function<void(QQuickWindow&)>& then = {}) {
    // Both sizes share the seed but run it on separate stores. The suffix keeps their picture
    // files apart, since the scene name becomes the file name.
    scenes.push_back({name, QStringLiteral("/"), kWideScene, seed, then});
    scenes.push_back(
        {name + QStringLiteral("-narrow"), QStringLiteral("/"), kNarrowScene, seed, then});
}

} // namespace

std::vector<Scene> todayScenes() {
    std::vector<Scene> scenes;
    addScene(scenes, QStringLiteral("today-ready"), usualDay);
    addScene(scenes, QStringLiteral("today-start-with"), startWith);
    addScene(scenes, QStringLiteral("today-in-progress"), inProgress);
    addScene(scenes, QStringLiteral("today-next-up"), nextUp);
    addScene(scenes, QStringLiteral("today-welcome-back"), welcomeBack);
    addScene(scenes, QStringLiteral("today-all-done"), allDone);
    addScene(scenes, QStringLiteral("today-close-day"), closeOfDay);
    addScene(scenes, QStringLiteral("prompt-new"), promptOpen);
    addScene(scenes, QStringLiteral("prompt-continue"), promptContinue);
    addScene(scenes, QStringLiteral("prompt-fresh"), promptContinue, chooseFresh);
    // The two custom texts show the picker with a length written in hours and minutes and with one
    // written in words.
    addScene(scenes, QStringLiteral("prompt-custom"), promptOpen, typeLength("1h 15m"));
    addScene(scenes, QStringLiteral("prompt-custom-unclear"), promptOpen,
             typeLength("half an hour"));
    addScene(scenes, QStringLiteral("prompt-until"), promptOpen,
             inPrompt("lengthPicker", "chooseUntil"));
    return scenes;
}

} // namespace gw
