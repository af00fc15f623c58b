/*
 * Builds the help page scenes for browsing, search results, a search without a match and single
 * topics. The state comes wholly from the address, so no store is seeded.
 */
#include "scene.h"
#include "scene_store.h"

#include <QCoreApplication>
#include <QThread>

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
    // Added outside the loop, so this topic has a wide scene only.
    scenes.push_back({"help-shortcuts", "/help?topic=shortcuts", kWideScene, {}, letFramesPass});
    return scenes;
}

} // namespace gw
