#include "scene.h"
#include "scene_store.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace gw {
namespace {

// A topic asked for in the address is scrolled to over the next frames.
void letFramesPass(QQuickWindow&) {
    // Twelve rounds of 16 ms give about 192 ms. Events are handled in each round because sleeping
    // alone would not move the scroll.
    for (int frame = 0; frame < 12; ++frame) {
        QCoreApplication::processEvents();
        QThread::msleep(16);
    }
}

} // namespace

std::vector<Scene> helpScenes() {
    std::vector<Scene> scenes;
    const std::vector<std::pair<QString, QString>> states{
        {"help-browse", "/help"},
        {"help-results", "/help?q=pausing&topic=pauseSkip"},
        {"help-none", "/help?q=sleep%20zebra"},
        {"help-topic", "/help?topic=parking"},
    };
    for (const auto& [name, location] : states) {
        scenes.push_back({name, location, kWideScene, {}, letFramesPass});
        scenes.push_back({name + "-narrow", location, kNarrowScene, {}, letFramesPass});
    }
    scenes.push_back({"help-shortcuts", "/help?topic=shortcuts", kWideScene, {}, letFramesPass});
    // A Wayland desktop without a shortcuts portal: the topics give the commands to bind.
    for (const char* topic : {"shortcuts", "hotkeyConflict"}) {
        auto seeded = std::make_shared<SceneStore*>(nullptr);
        scenes.push_back({QStringLiteral("help-%1-unsupported").arg(QString::fromLatin1(topic)),
                          QStringLiteral("/help?topic=%1").arg(QString::fromLatin1(topic)),
                          kWideScene, [seeded](SceneStore& scene) { *seeded = &scene; },
                          [seeded](QQuickWindow& window) {
                              (*seeded)->platform.broadcast(
                                  "shortcut-status",
                                  {{"refused", {{"CommandOrControl+Shift+Space", "unsupported"}}}});
                              letFramesPass(window);
                          }});
    }
    // A Wayland compositor keeps the stacking of windows to itself.
    scenes.push_back({QStringLiteral("help-miniTimer-not-on-top"),
                      QStringLiteral("/help?topic=miniTimer"), kWideScene,
                      [](SceneStore& scene) {
                          scene.platform.onTop = false;
                          scene.store().notifyChanged();
                      },
                      letFramesPass});
    return scenes;
}

} // namespace gw
