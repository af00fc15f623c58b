#pragma once

// A screen state worth a picture: where the main window goes, at what size, and what the
// store holds first. Each screen lists its scenes in a file of its own beside this one.

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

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

std::vector<Scene> shellScenes();
std::vector<Scene> todayScenes();
std::vector<Scene> focusScenes();
std::vector<Scene> parkingScenes();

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
    for (auto list : {shellScenes, todayScenes, focusScenes, parkingScenes}) {
        auto more = list();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

} // namespace gw
