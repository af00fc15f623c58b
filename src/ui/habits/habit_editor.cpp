/*
 * Runs one visit to the habit editor on a draft that reaches the store only through save. open
 * sets the habit's id, its paused flag and the starting draft, and the other calls depend on them:
 * an empty id means a new habit. choose replaces the whole draft and setField one value of it,
 * both through setDraft, which announces changes. Saving, pausing and removing go through attempt,
 * whose result is handed back to the screen.
 */
#include "ui/habits/habit_editor.h"

#include "app/app_store.h"
#include "core/habit_library.h"
#include "ui/lists/row_values.h"

#include <QVariantMap>

#include <algorithm>

namespace gw {
namespace {

const QString kCustom = QStringLiteral("custom");

// Pointers to members let setField write any of these strings by one path. The category is not in
// the table, so it changes only when a whole draft is put in place.
std::string HabitDraft::*draftField(const QString& field) {
    static const std::pair<const char*, std::string HabitDraft::*> fields[] = {
        {"name", &HabitDraft::name},
        {"anchor", &HabitDraft::anchor},
        {"fullVersion", &HabitDraft::fullVersion},
        {"tinyVersion", &HabitDraft::tinyVersion},
        {"type", &HabitDraft::type},
        {"fixedTime", &HabitDraft::fixedTime},
        {"minutes", &HabitDraft::minutes},
        {"icon", &HabitDraft::icon}};
    for (const auto& [name, member] : fields) {
        if (field == QLatin1String(name))
            return member;
    }
    return nullptr;
}

// The active flag is left unset here; togglePause sends it on its own.
HabitChanges changesFrom(const HabitFields& fields) {
    HabitChanges changes;
    changes.name = fields.name;
    changes.anchor = fields.anchor;
    changes.fullVersion = fields.fullVersion;
    changes.tinyVersion = fields.tinyVersion;
    changes.type = fields.type;
    changes.fixedTime = fields.fixedTime;
    changes.defaultMinutes = fields.defaultMinutes;
    changes.category = fields.category;
    changes.icon = fields.icon;
    return changes;
}

} // namespace

HabitEditor::HabitEditor(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {}

QString HabitEditor::title() const {
    return qs(t(isNew() ? "wizard.title" : "wizard.editTitle"));
}

QString HabitEditor::pauseLabel() const {
    return isNew() ? QString() : qs(t(paused_ ? "habits.resume" : "habits.pause"));
}

QVariantList HabitEditor::library() const {
    QVariantList entries;
    for (const HabitLibraryEntry& entry : HABIT_LIBRARY)
        entries.append(QVariantMap{{QStringLiteral("key"), qs(std::string(entry.key))},
                                   {QStringLiteral("icon"), qs(std::string(entry.icon))},
                                   {QStringLiteral("name"), qs(t(libraryTextKey(entry, "name")))}});
    return entries;
}

QString HabitEditor::name() const {
    return qs(draft_.name);
}
QString HabitEditor::anchor() const {
    return qs(draft_.anchor);
}
QString HabitEditor::fullVersion() const {
    return qs(draft_.fullVersion);
}
QString HabitEditor::tinyVersion() const {
    return qs(draft_.tinyVersion);
}
QString HabitEditor::type() const {
    return qs(draft_.type);
}
QString HabitEditor::fixedTime() const {
    return qs(draft_.fixedTime);
}
QString HabitEditor::minutes() const {
    return qs(draft_.minutes);
}
QString HabitEditor::icon() const {
    return qs(draft_.icon);
}

QString HabitEditor::preview() const {
    return qs(draftPreview(draft_, englishTexts()));
}

// Uses the same conversion as save, so both judge the fields alike; save also asks for formShown.
bool HabitEditor::canSave() const {
    return habitToSave(draft_, englishTexts()).has_value();
}

void HabitEditor::open(const QString& habitId) {
    const Habit* habit = nullptr;
    if (store()) {
        const auto& habits = store()->state().habits;
        const auto found = std::find_if(habits.begin(), habits.end(), [&](const Habit& entry) {
            // A deleted habit counts as not found, so its id opens a new habit.
            return entry.id == habitId.toStdString() && !entry.deletedAt;
        });
        habit = found == habits.end() ? nullptr : &*found;
    }
    // The pointer leads into the store's state, so what later calls need is copied out and the
    // pointer is not kept.
    habitId_ = habit ? habit->id : "";
    paused_ = habit && !habit->active;
    choice_ = habit ? kCustom : QString();
    // The id, paused flag and choice are all set before this signal, because the properties it
    // announces read them. The draft still holds its former values at this point.
    Q_EMIT modeChanged();
    setDraft(habit ? draftFrom(*habit) : HabitDraft{});
}

void HabitEditor::choose(const QString& key) {
    if (!isNew())
        return;
    const HabitLibraryEntry* entry = findLibraryEntry(key.toStdString());
    if (!entry && key != kCustom)
        return;
    // Choosing the same key again sends no modeChanged, but the draft below is still reset to that
    // entry's values, dropping any edits.
    if (choice_ != key) {
        choice_ = key;
        Q_EMIT modeChanged();
    }
    setDraft(entry ? draftFrom(habitFromLibrary(*entry, englishTexts())) : HabitDraft{});
}

void HabitEditor::setField(const QString& field, const QString& value) {
    const auto member = draftField(field);
    if (!member)
        return;
    // Edits a copy, because setDraft compares with draft_; changing draft_ in place would make the
    // two equal and lose the signal.
    HabitDraft next = draft_;
    next.*member = value.toStdString();
    setDraft(std::move(next));
}

void HabitEditor::setDraft(HabitDraft draft) {
    // A field writing back the value it already shows stops here, without another round of
    // notifications.
    if (draft == draft_)
        return;
    draft_ = std::move(draft);
    Q_EMIT draftChanged();
}

bool HabitEditor::save() {
    const auto fields = habitToSave(draft_, englishTexts());
    // The default draft already converts to valid fields, so without the formShown test a new
    // habit could be created before a starting point is chosen.
    if (!fields || !formShown())
        return false;
    return attempt(isNew() ? "createHabit" : "updateHabit", [&](AppStore& store) {
        if (isNew())
            store.createHabit(*fields);
        else
            store.updateHabit(habitId_, changesFrom(*fields));
    });
}

bool HabitEditor::togglePause() {
    if (isNew())
        return false;
    HabitChanges changes;
    // Sending the paused flag as active flips the state: a habit that was paused when opened
    // becomes active, and the reverse.
    changes.active = paused_;
    return attempt("updateHabit", [&](AppStore& store) { store.updateHabit(habitId_, changes); });
}

bool HabitEditor::remove() {
    // For a new habit the test fails first, so the store is not asked and the result is false.
    return !isNew() &&
           attempt("removeHabit", [&](AppStore& store) { store.removeHabit(habitId_); });
}

} // namespace gw
