#include "scene.h"
#include "scene_store.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace gw {
namespace {

void pressKey(QQuickWindow& window, int key, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers before it returns and does not take ownership, so the events can live on
    // the stack.
    QGuiApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QGuiApplication::sendEvent(&window, &release);
}

// A block running for twenty minutes, two thoughts parked, and the mascot cheering.
void busyDay(SceneStore& scene) {
    AppStore& store = scene.store();
    NewProject project;
    project.name = "Thesis chapter 3";
    project.colour = "#7C6FE0";
    project.icon = "📚";
    store.createProject(project);
    store.startSession(90, false);
    scene.advanceMinutes(20);
    store.capture("Call the dentist");
    store.capture("Idea: a reading list for the seminar");
    store.celebrate("celebrate", "blockDone", {{"minutes", 25}}, true);
}

} // namespace

std::vector<Scene> shellScenes() {
    return {
        // The main window once started on a fresh store: Today's date, greeting and ready card.
        {"main-ready", "/", kWideScene, {}, {}},
        {"shell-wide", "/", kWideScene, busyDay, {}},
        {"shell-narrow", "/", kNarrowScene, busyDay, {}},
        {"shell-shortcuts",
         "/",
         kWideScene,
         {},
         [](QQuickWindow& window) { pressKey(window, Qt::Key_Question, QStringLiteral("?")); }},
        {"shell-shortcuts-narrow",
         "/",
         kNarrowScene,
         {},
         [](QQuickWindow& window) { pressKey(window, Qt::Key_Question, QStringLiteral("?")); }},
        {"shell-failed-action", "/plan", kWideScene,
         [](SceneStore& scene) {
             scene.store().startSession(60, false);
             scene.repos().db.execute("DROP TABLE events");
         },
         [](QQuickWindow& window) { pressKey(window, Qt::Key_Space, QStringLiteral(" ")); }},
    };
}

} // namespace gw
