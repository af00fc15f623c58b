/*
 * Builds the scenes for the mini timer and the capture window. Timer scenes differ only in how far
 * the clock has moved past the start of a block, which blockAt works out from the block's planned
 * length. Capture scenes start with two projects, then send typed characters and, for the saved
 * state, a Return key.
 */
#include "scene.h"
#include "scene_store.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace gw {
namespace {

// A block on a project started at the scene's clock, seen `minutes` after its start (or after
// its bell, negative before it); paused there when asked.
std::function<void(SceneStore&)> blockAt(std::int64_t minutes, bool fromBell = false,
                                         bool pause = false, bool numbers = true) {
    return [=](SceneStore& scene) {
        AppStore& store = scene.store();
        store.updateSettings({{"showTimerNumbers", numbers}});
        store.createProject({"Thesis chapter 3", "#7C6FE0", "📚", "", 1});
        store.startSession(90, false);
        const std::int64_t planned = store.state().active->timer.plannedMs / MINUTE_MS;
        // For a block planned at 25 minutes, -2 from the bell moves the clock 23 minutes and 1
        // moves it 26. The pause comes afterwards, so the timer stops at that point.
        scene.advanceMinutes(fromBell ? planned + minutes : minutes);
        if (pause)
            store.togglePause();
    };
}

void twoProjects(SceneStore& scene) {
    scene.store().createProject({"Thesis chapter 3", "#7C6FE0", "📚", "", 1});
    scene.store().createProject({"Garden", "#6BAF5B", "🌱", "", 1});
}

void type(QQuickWindow& window, const QString& text) {
    window.requestActivate();
    // Lets the activation be handled before the first character is sent.
    QCoreApplication::processEvents();
    for (const QChar c : text) {
        // The key code is 0 because the character travels in the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(&window, &press);
    }
}

void pressReturn(QQuickWindow& window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &press);
}

} // namespace

std::vector<WindowScene> smallWindowScenes() {
    return {
        {"mini-idle", "mini", {}, {}},
        {"mini-running", "mini", blockAt(10), {}},
        {"mini-running-no-numbers", "mini", blockAt(10, false, false, false), {}},
        {"mini-paused", "mini", blockAt(10, false, true), {}},
        {"mini-wrap-up", "mini", blockAt(-2, true), {}},
        {"mini-bell", "mini", blockAt(1, true), {}},
        {"capture-empty", "capture", twoProjects, {}},
        {"capture-typed", "capture", twoProjects,
         [](QQuickWindow& window) { type(window, QStringLiteral("call the dentist")); }},
        {"capture-saved", "capture", twoProjects,
         [](QQuickWindow& window) {
             type(window, QStringLiteral("call the dentist"));
             pressReturn(window);
         }},
    };
}

} // namespace gw
