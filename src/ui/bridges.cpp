#include "ui/bridges.h"

#include "app/app_store.h"
#include "ui/icons/icon_image_provider.h"
#include "ui/shadow/soft_shadow_provider.h"

#include <QQmlEngine>

namespace gw {
namespace {

constexpr const char* kUri = "Gladwhirl";
// Marks the engine of the small floating windows, which follow the desktop's looks.
constexpr const char* kFollowsSystem = "gladwhirlFollowsSystem";

// One C++ object for every engine that asks: the main window's and the small windows'.
// A plain instance registration would serve the first engine only.
template <typename T> void exposeShared(const char* name, T& object) {
    // An engine takes ownership of what a singleton callback returns unless told otherwise, and
    // would delete an object that belongs to C++ when the engine itself goes.
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    // The callback keeps a reference, not a copy, so the object has to outlive the engines that
    // ask for it.
    qmlRegisterSingletonType<T>(kUri, 1, 0, name,
                                [&object](QQmlEngine*, QJSEngine*) -> QObject* { return &object; });
}

} // namespace

UiBridges::UiBridges(QObject& startup, Clock clock) : now(std::move(clock)) {
    QJSEngine::setObjectOwnership(&appearance, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(&systemAppearance, QJSEngine::CppOwnership);
    qmlRegisterSingletonType<Appearance>(kUri, 1, 0, "Appearance",
                                         [this](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                             if (engine->property(kFollowsSystem).toBool())
                                                 return &systemAppearance;
                                             return &appearance;
                                         });
    exposeShared("Texts", texts);
    exposeShared("MascotArt", mascotArt);
    exposeShared("DrawnGeometry", drawnGeometry);
    exposeShared("Failures", failures);
    addScreenModel("Shell", shell);
    addScreenModel("TodayModel", today);
    addScreenModel("SessionPromptModel", sessionPrompt);
    addScreenModel("TaskActions", taskActions);
    addScreenModel("HabitActions", habitActions);
    addScreenModel("HabitsModel", habits);
    addScreenModel("HabitSuggestions", habitSuggestions);
    addScreenModel("HabitEditor", habitEditor);
    addScreenModel("FocusModel", focus);
    addScreenModel("Away", away);
    addScreenModel("MiniTimer", mini);
    addScreenModel("Capture", capture);
    addScreenModel("ParkingLot", parking);
    addScreenModel("HelpModel", help);
    addScreenModel("SettingsModel", settings);
    addScreenModel("TourModel", tour);
    addScreenModel("SummaryModel", summary);
    addScreenModel("HistoryModel", history);
    addScreenModel("CalendarModel", calendar);
    addScreenModel("ShutdownModel", shutdown);
    addScreenModel("PlanModel", plan);
    addScreenModel("PlanBuilder", planBuilder);
    addScreenModel("ProjectsModel", projects);
    addScreenModel("ProjectModel", project);
    addScreenModel("TasksModel", tasks);
    exposeShared("Router", router);
    exposeShared("Organise", organise);
    exposeShared("ShellKeys", shellKeys);
    exposeShared("PageWindows", pageWindows);
    exposeShared("Startup", startup);
}

void UiBridges::addScreenModel(const char* name, ScreenModel& model) {
    exposeShared(name, model);
    // The list keeps the order of registration, which is also the order in which follow() hands
    // the models a new store.
    screenModels_.push_back(&model);
}

void UiBridges::attach(QQmlEngine& engine) {
    // The engine takes ownership of its image providers, so each engine is given new ones rather
    // than a shared pair.
    engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    engine.addImageProvider(QStringLiteral("shadow"), new SoftShadowProvider);
}

void UiBridges::attachFollowingSystem(QQmlEngine& engine) {
    // Must happen before this engine loads any QML that uses `Appearance`; a mark set later would
    // not change the object it already got.
    engine.setProperty(kFollowsSystem, true);
    attach(engine);
}

UiBridges::~UiBridges() {
    // The members still exist while this body runs, so the subscriptions end before the objects
    // their callbacks use are destroyed.
    follow(nullptr);
}

void UiBridges::follow(AppStore* store) {
    // The old subscription ends first, so that two stores never drive the appearance and the
    // router at once.
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
    for (ScreenModel* model : screenModels_)
        model->follow(store);
    // Without a store the appearance keeps the last theme and motion it was given.
    if (!store)
        return;
    auto apply = [this](const AppState& state) {
        appearance.setPreferences(QString::fromStdString(state.settings.theme),
                                  QString::fromStdString(state.settings.motion));
        // Only a loaded store knows whether the tour is finished; while it reloads, the router
        // keeps what it was last told.
        router.setOnboardingDone(state.settings.onboardingDone);
    };
    // The settings the store already holds take effect now, without waiting for its next change.
    apply(store->state());
    unsubscribe_ =
        store->subscribe([apply](const AppState& state, const AppState&) { apply(state); });
}

} // namespace gw
