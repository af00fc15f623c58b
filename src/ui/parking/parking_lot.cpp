#include "ui/parking/parking_lot.h"

#include "app/app_store.h"
#include "core/hotkeys.h"
#include "core/page_wording.h"
#include "core/texts.h"
#include "ui/parking/parking_review_rules.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include <exception>

namespace gw {
namespace {
Q_LOGGING_CATEGORY(lcParking, "gladwhirl.ui.parking", QtInfoMsg)
} // namespace

ParkingLot::ParkingLot(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {}

void ParkingLot::attach() {
    // Only the first user switches the model on; later ones share what is already loaded.
    if (++users_ == 1)
        setActive(true);
}

void ParkingLot::detach() {
    // The test for zero comes first, so a detach without an attach cannot push the count below
    // zero and upset the next attach.
    if (users_ > 0 && --users_ == 0)
        setActive(false);
}

void ParkingLot::refresh(const AppState& state, const AppState* previous) {
    const int open = static_cast<int>(state.parkingOpen);
    if (open != parkingOpen_) {
        parkingOpen_ = open;
        Q_EMIT parkingOpenChanged();
    }
    // A cleared shortcut registers nothing, so the hint then says how to get one instead.
    const std::string& keys = state.settings.hotkeyCapture;
    const std::string kind = platformKind();
    const QString hint =
        QString::fromStdString(keys.empty() ? t(platformTextKey("parking.captureHintOff", kind))
                                            : t(platformTextKey("parking.captureHint", kind),
                                                {{"keys", formatHotkey(keys)}}));
    if (hint != captureHint_) {
        captureHint_ = hint;
        Q_EMIT captureHintChanged();
    }
    const bool projectsChanged = !previous || state.projects != previous->projects;
    if (projectsChanged)
        projects_ = activeProjects(state.projects);
    if (!previous || state.parkingOpen != previous->parkingOpen)
        reload();
    else if (projectsChanged)
        Q_EMIT thoughtsChanged();
}

void ParkingLot::reload() {
    if (!store()) {
        thoughts_.clear();
    } else {
        try {
            thoughts_ = store()->services().repos->parking.list("open");
        } catch (const std::exception& error) {
            // The list stays as it was; the next change of the count reads again.
            qCWarning(lcParking) << "[gladwhirl] reading the open thoughts failed:" << error.what();
            // Leaves without a signal, since nothing in the list has changed.
            return;
        }
    }
    Q_EMIT thoughtsChanged();
}

QVariantList ParkingLot::projectChoices() const {
    QVariantList choices;
    for (const Project& project : projects_)
        choices.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(project.id)},
            {QStringLiteral("label"), QString::fromStdString(project.icon + " " + project.name)}});
    return choices;
}

bool ParkingLot::add(const QString& text) {
    return attempt("capture", [&](AppStore& store) { store.capture(text.toStdString()); });
}

bool ParkingLot::moveToProject(const std::string& itemId, const std::string& projectId,
                               const std::string& text) {
    const bool moved = attempt("moveParkingToProject", [&](AppStore& store) {
        store.moveParkingToProject(itemId, projectId, text);
    });
    // Runs after a refusal as well, so the list shows what the repository holds now. The result
    // was saved beforehand and is not affected by the reading.
    reload();
    return moved;
}

bool ParkingLot::makeTask(const std::string& itemId, const std::string& text) {
    const bool made = attempt("moveParkingToTasks",
                              [&](AppStore& store) { store.moveParkingToTasks(itemId, text); });
    reload();
    return made;
}

bool ParkingLot::dismiss(const std::string& itemId) {
    const bool dismissed =
        attempt("dismissParking", [&](AppStore& store) { store.dismissParking(itemId); });
    reload();
    return dismissed;
}

} // namespace gw
