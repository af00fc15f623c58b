#include "scene.h"
#include "scene_store.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace gw {
namespace {

void lunchOff(SceneStore& scene) {
    scene.store().updateSettings({{"lunchEnabled", false}});
}

// Focus sound on, so its choice and volume rows show too.
void everyRow(SceneStore& scene) {
    scene.store().updateSettings({{"focusSound", true}});
}

// Scrolls the main region to `share` of its scrolling range.
std::function<void(QQuickWindow&)> scrolled(double share) {
    return [share](QQuickWindow& window) {
        QQuickItem* main = findSceneItem(window.contentItem(), QStringLiteral("main"));
        if (!main)
            return;
        // The range is the content height less the visible height: 1760 of content in 760 leaves
        // 1000, so a share of 0.3 scrolls to 300. Content that fits gives a negative range, which
        // is held at 0.
        const double range =
            QQmlProperty::read(main, QStringLiteral("contentHeight")).toDouble() - main->height();
        QQmlProperty::write(main, QStringLiteral("contentY"), std::max(0.0, range * share));
    };
}

} // namespace

// Tests `from` itself, then goes depth first, so a match deep in an earlier child wins over a
// later sibling. `from` must not be null.
QQuickItem* findSceneItem(QQuickItem* from, const QString& name) {
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findSceneItem(child, name))
            return found;
    }
    return nullptr;
}

std::vector<Scene> settingsScenes() {
    std::vector<Scene> scenes;
    const std::pair<const char*, double> parts[] = {
        {"timer", 0.0}, {"day", 0.3}, {"feel", 0.5}, {"data", 0.8}, {"about", 1.0}};
    for (const auto& [part, share] : parts) {
        const QString name = QStringLiteral("settings-") + QString::fromLatin1(part);
        scenes.push_back(
            {name, QStringLiteral("/settings"), kWideScene, everyRow, scrolled(share)});
        scenes.push_back({name + QStringLiteral("-narrow"), QStringLiteral("/settings"),
                          kNarrowScene, everyRow, scrolled(share)});
    }
    scenes.push_back({QStringLiteral("settings-day-lunch-off"), QStringLiteral("/settings"),
                      kWideScene, lunchOff, scrolled(0.3)});
    // The desktop answers once the screen listens, as the host does when another app holds the
    // capture shortcut, as a Wayland desktop without a shortcuts portal does for both, and as one
    // with a portal does once the user gave the capture shortcut keys of their own there.
    const std::pair<const char*, nlohmann::json> answers[] = {
        {"taken", {{"refused", {{"CommandOrControl+Shift+Space", "taken"}}}}},
        {"unsupported",
         {{"refused",
           {{"CommandOrControl+Shift+Space", "unsupported"},
            {"CommandOrControl+Shift+P", "unsupported"}}}}},
        {"given",
         {{"refused", nlohmann::json::object()},
          {"given", {{"CommandOrControl+Shift+Space", "Ctrl+Alt+K"}}}}}};
    for (const auto& [reason, status] : answers) {
        for (const auto& [suffix, size] : {std::pair{"", kWideScene}, {"-narrow", kNarrowScene}}) {
            auto seeded = std::make_shared<SceneStore*>(nullptr);
            scenes.push_back({QStringLiteral("settings-shortcut-") + QString::fromLatin1(reason) +
                                  QString::fromLatin1(suffix),
                              QStringLiteral("/settings"), size,
                              [seeded](SceneStore& scene) { *seeded = &scene; },
                              [seeded, status = status](QQuickWindow& window) {
                                  (*seeded)->platform.broadcast("shortcut-status", status);
                                  scrolled(0.85)(window);
                              }});
        }
    }
    return scenes;
}

} // namespace gw
