#include "scene.h"
#include "scene_store.h"
#include "typed_text.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace gw {
namespace {

// The tour walked forward by pressing its buttons, as a user would.
std::function<void(QQuickWindow&)> pressing(std::vector<const char*> buttons) {
    return [buttons](QQuickWindow& window) {
        for (const char* name : buttons) {
            // Each button is looked up just before its press, since an earlier press may have
            // brought it up. A name that isn't found is passed over.
            QObject* button = findSceneItem(window.contentItem(), QString::fromLatin1(name));
            if (button)
                QMetaObject::invokeMethod(button, "clicked");
        }
    };
}

void threeChosen(QQuickWindow& window) {
    pressing({"tourGetStarted", "tourForward", "tourHabit_hydration"})(window);
}

} // namespace

std::vector<Scene> onboardingScenes() {
    const std::pair<const char*, std::function<void(QQuickWindow&)>> steps[] = {
        {"welcome", {}},
        {"projects", pressing({"tourGetStarted", "tourAddName"})},
        {"habits", threeChosen},
        {"hours", pressing({"tourGetStarted", "tourForward", "tourForward"})},
        {"hours-unclear",
         [](QQuickWindow& window) {
             pressing({"tourGetStarted", "tourForward", "tourForward"})(window);
             typeAndLeave(window, "tourHours_workStart", "1815");
         }},
        {"finish", pressing({"tourGetStarted", "tourForward", "tourForward", "tourForward"})},
    };
    std::vector<Scene> scenes;
    for (const auto& [step, then] : steps) {
        const QString name = QStringLiteral("onboarding-") + QString::fromLatin1(step);
        scenes.push_back({name, QStringLiteral("/onboarding"), kWideScene, {}, then});
        scenes.push_back({name + QStringLiteral("-narrow"),
                          QStringLiteral("/onboarding"),
                          kNarrowScene,
                          {},
                          then});
    }
    return scenes;
}

} // namespace gw
