#include "ui/onboarding/tour_model.h"

#include "core/habit_library.h"
#include "core/texts.h"
#include "storage/seed_data.h"

#include <QVariantMap>

#include <algorithm>

namespace gw {
namespace {

constexpr int kFormSteps = 3;

// A string_view need not end in a null character, so its length is passed along.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TourModel::TourModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    begin();
}

QString TourModel::stepLine() const {
    if (step_ < 1 || step_ > kFormSteps)
        return {};
    return qs(
        t("onboarding.step", {{"n", std::int64_t{step_}}, {"total", std::int64_t{kFormSteps}}}));
}

QStringList TourModel::names() const {
    QStringList list;
    for (const auto& name : names_)
        list.append(qs(name));
    return list;
}

QStringList TourModel::nameIcons() const {
    QStringList icons;
    // The count of stored projects is where the icons continue: with 2 projects stored, the first
    // name shows the third icon.
    for (const auto& icon : tourNameIcons(names_, store() ? store()->state().projects.size() : 0))
        icons.append(qs(icon));
    return icons;
}

void TourModel::refresh(const AppState& state, const AppState* previous) {
    // The icons depend on how many projects there are, not on what they hold, so a rename is
    // ignored here.
    if (!previous || previous->projects.size() != state.projects.size())
        Q_EMIT iconsChanged();
}

QVariantList TourModel::library() const {
    QVariantList entries;
    for (const auto& entry : HABIT_LIBRARY) {
        const bool chosen = std::find(habits_.begin(), habits_.end(), entry.key) != habits_.end();
        entries.append(
            QVariantMap{{QStringLiteral("key"), qs(entry.key)},
                        {QStringLiteral("icon"), qs(entry.icon)},
                        {QStringLiteral("name"), qs(t(libraryTextKey(entry, "name")))},
                        {QStringLiteral("tiny"), qs(t(libraryTextKey(entry, "tiny")))},
                        {QStringLiteral("chosen"), chosen},
                        {QStringLiteral("enabled"), tourHabitEnabled(habits_, entry.key)}});
    }
    return entries;
}

void TourModel::begin() {
    step_ = 0;
    names_ = {""};
    habits_ = {"walk", "stretch"};
    // Without a store, as can be the case when the constructor calls this, the default hours stand
    // in.
    const Settings settings = store() ? store()->state().settings : DEFAULT_SETTINGS;
    hours_ = {settings.workStart, settings.workEnd, settings.lunchEnabled};
    Q_EMIT stepChanged();
    Q_EMIT namesChanged();
    Q_EMIT iconsChanged();
    Q_EMIT habitsChanged();
    Q_EMIT hoursChanged();
}

void TourModel::goTo(int step) {
    if (step == step_ || step < 0 || step > kFinishStep)
        return;
    step_ = step;
    Q_EMIT stepChanged();
}

// Only the icons are announced, since a name turning blank or filled moves the ones after it.
// namesChanged is left to begin and addName, which change the list itself, so typing does not make
// bound views read the names again.
void TourModel::setName(int index, const QString& name) {
    if (index < 0 || static_cast<std::size_t>(index) >= names_.size())
        return;
    names_[static_cast<std::size_t>(index)] = name.toStdString();
    Q_EMIT iconsChanged();
}

void TourModel::addName() {
    if (!canAddName())
        return;
    names_.emplace_back();
    Q_EMIT namesChanged();
    Q_EMIT iconsChanged();
}

void TourModel::toggleHabit(const QString& key) {
    habits_ = toggleTourHabit(habits_, key.toStdString());
    Q_EMIT habitsChanged();
}

// Kept as given, without a check or a signal; tourAnswers tests the time when the tour is
// finished.
void TourModel::setWorkStart(const QString& time) {
    hours_.workStart = time.toStdString();
}

void TourModel::setWorkEnd(const QString& time) {
    hours_.workEnd = time.toStdString();
}

void TourModel::setLunchEnabled(bool on) {
    if (on == hours_.lunchEnabled)
        return;
    hours_.lunchEnabled = on;
    Q_EMIT hoursChanged();
}

bool TourModel::finish() {
    if (!tourHoursReadable(hours_))
        return false;
    const bool done = attempt("finishTour", [this](AppStore& store) {
        store.finishTour(tourAnswers(names_, store.state().projects.size(), habits_, hours_));
    });
    if (done)
        goTo(kFinishStep);
    return done;
}

bool TourModel::useSample() {
    const bool done = attempt("seedData", [](AppStore& store) {
        // seedData writes to the repositories directly, past the store, so the reload must come
        // last to bring the new records into its state. Should seeding throw, the flag below is
        // not set.
        seedData(*store.services().repos, sampleBundle());
        store.updateSettings({{"onboardingDone", true}});
        store.reload();
    });
    if (done)
        goTo(kFinishStep);
    return done;
}

bool TourModel::skip() {
    // The step stays where it is, as there is no finish page to show after skipping.
    return attempt("updateSettings", [](AppStore& store) {
        store.updateSettings({{"onboardingDone", true}});
    });
}

void TourModel::startFirstBlock() {
    attempt("openSessionPrompt", [](AppStore& store) { store.openSessionPrompt(); });
}

} // namespace gw
