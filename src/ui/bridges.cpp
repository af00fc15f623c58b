#include "ui/bridges.h"

#include "app/app_store.h"
#include "ui/icons/icon_image_provider.h"
#include "ui/shadow/soft_shadow_provider.h"

#include <QQmlEngine>

namespace gw {

UiBridges::UiBridges(QObject& startup, Clock clock) : now(std::move(clock)) {
    const char* uri = "Gladwhirl";
    qmlRegisterSingletonInstance(uri, 1, 0, "Appearance", &appearance);
    qmlRegisterSingletonInstance(uri, 1, 0, "Texts", &texts);
    qmlRegisterSingletonInstance(uri, 1, 0, "MascotArt", &mascotArt);
    qmlRegisterSingletonInstance(uri, 1, 0, "DrawnGeometry", &drawnGeometry);
    qmlRegisterSingletonInstance(uri, 1, 0, "Failures", &failures);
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
    qmlRegisterSingletonInstance(uri, 1, 0, "Router", &router);
    qmlRegisterSingletonInstance(uri, 1, 0, "Organise", &organise);
    qmlRegisterSingletonInstance(uri, 1, 0, "ShellKeys", &shellKeys);
    qmlRegisterSingletonInstance<QObject>(uri, 1, 0, "Startup", &startup);
}

void UiBridges::addScreenModel(const char* name, ScreenModel& model) {
    qmlRegisterSingletonInstance("Gladwhirl", 1, 0, name, &model);
    screenModels_.push_back(&model);
}

void UiBridges::attach(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    engine.addImageProvider(QStringLiteral("shadow"), new SoftShadowProvider);
}

UiBridges::~UiBridges() {
    follow(nullptr);
}

void UiBridges::follow(AppStore* store) {
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
    for (ScreenModel* model : screenModels_)
        model->follow(store);
    if (!store)
        return;
    auto apply = [this](const AppState& state) {
        appearance.setPreferences(QString::fromStdString(state.settings.theme),
                                  QString::fromStdString(state.settings.motion));
        // Only a loaded store knows whether the tour is finished; while it reloads, the router
        // keeps what it was last told.
        router.setOnboardingDone(state.settings.onboardingDone);
    };
    apply(store->state());
    unsubscribe_ =
        store->subscribe([apply](const AppState& state, const AppState&) { apply(state); });
}

} // namespace gw
