#pragma once

// A screen state worth a picture: where the main window goes, at what size, and what the
// store holds first. Each screen lists its scenes in a file of its own beside this one.

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace gw {

class SceneStore;

struct Scene {
    QString name;
    QString location;
    QSize size;
    std::function<void(SceneStore&)> seed;
    // After the screen is drawn once: a key press, a dialog opened.
    std::function<void(QQuickWindow&)> then;
};

inline constexpr QSize kWideScene{1100, 760};
inline constexpr QSize kNarrowScene{420, 760};

// The first item under `from` with that object name, through the visual tree.
QQuickItem* findSceneItem(QQuickItem* from, const QString& name);

std::vector<Scene> shellScenes();
std::vector<Scene> todayScenes();
std::vector<Scene> focusScenes();
std::vector<Scene> parkingScenes();
std::vector<Scene> reviewScenes();
std::vector<Scene> planScenes();
std::vector<Scene> projectsScenes();
std::vector<Scene> tasksScenes();
std::vector<Scene> settingsScenes();
std::vector<Scene> onboardingScenes();
std::vector<Scene> helpScenes();
std::vector<Scene> habitsScenes();

// A picture of one of the small windows ("mini" or "capture") on a seeded store.
struct WindowScene {
    QString name;
    QString window;
    std::function<void(SceneStore&)> seed;
    std::function<void(QQuickWindow&)> then;
};
std::vector<WindowScene> smallWindowScenes();

// Every screen's scenes, in one list.
inline std::vector<Scene> allScenes() {
    std::vector<Scene> scenes;
    for (auto list :
         {shellScenes, todayScenes, focusScenes, parkingScenes, planScenes, projectsScenes,
          tasksScenes, settingsScenes, onboardingScenes, helpScenes, habitsScenes, reviewScenes}) {
        auto more = list();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

} // namespace gw
