/*
 * Feeds the capture form from the store and from two platform events. Each refresh rebuilds the
 * chip list, and the first look at a store also renews the event subscriptions. An opening event
 * clears the error and raises the reset key, while a blur event hides the window. Saves go through
 * attempt(), whose result decides the error text.
 */
#include "ui/capture/capture_model.h"

#include "app/app_store.h"
#include "ui/actions/action_failures.h"
#include "ui/capture/capture_chips.h"

#include <QVariantMap>

namespace gw {

CaptureModel::CaptureModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), failures_(failures) {
    setActive(true);
}

// The opening callback holds `this`, so it has to be unsubscribed before the model is gone.
CaptureModel::~CaptureModel() {
    stopListeningToWindow();
}

void CaptureModel::refresh(const AppState& state, const AppState* previous) {
    // A first look is a new store (or none): the window's events come through its platform.
    if (!previous)
        listenToWindow();
    QVariantList projects;
    for (const Project& project : captureChips(state.projects))
        projects.append(
            QVariantMap{{QStringLiteral("id"), QString::fromStdString(project.id)},
                        {QStringLiteral("name"), QString::fromStdString(project.name)},
                        {QStringLiteral("icon"), QString::fromStdString(project.icon)}});
    // Signals only on a real difference, so a refresh about something else leaves the chips alone.
    if (projects != projects_) {
        projects_ = projects;
        Q_EMIT projectsChanged();
    }
}

// Unsubscribing first keeps a second first look from doubling the callbacks, which would raise the
// reset key twice per opening.
void CaptureModel::listenToWindow() {
    stopListeningToWindow();
    AppStore* appStore = store();
    if (!appStore || !appStore->services().platform)
        return;
    Platform& platform = *appStore->services().platform;
    windowListeners_.push_back(
        platform.listen("capture-open", [this](const nlohmann::json&) { opened(); }));
    // What was typed is dropped at the next opening, not now: the user may come straight back.
    windowListeners_.push_back(platform.listen(
        "capture-blur", [&platform](const nlohmann::json&) { platform.hideSelf(); }));
}

void CaptureModel::stopListeningToWindow() {
    for (const auto& unsubscribe : windowListeners_)
        unsubscribe();
    windowListeners_.clear();
}

void CaptureModel::opened() {
    setErrorText(QString());
    ++resetKey_;
    Q_EMIT resetKeyChanged();
}

bool CaptureModel::save(const QString& text, const QString& projectId, bool asTask) {
    const bool saved = attempt("capture", [&](AppStore& appStore) {
        // A task takes no project: `projectId` is ignored on this path.
        if (asTask) {
            NewTask task;
            task.title = text.toStdString();
            task.urgency = "today";
            appStore.createTask(task, true);
            return;
        }
        // An empty id means that no project was picked and is passed on as no value, not as an
        // empty id.
        appStore.capture(text.toStdString(), projectId.isEmpty()
                                                 ? std::nullopt
                                                 : std::optional(projectId.toStdString()));
    });
    setErrorText(saved ? QString() : failures_.text());
    return saved;
}

void CaptureModel::done() {
    attempt("hideCapture", [](AppStore& appStore) { appStore.services().platform->hideCapture(); });
}

void CaptureModel::setErrorText(const QString& text) {
    if (text == errorText_)
        return;
    errorText_ = text;
    Q_EMIT errorTextChanged();
}

} // namespace gw
