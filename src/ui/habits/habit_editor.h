#pragma once

#include <QString>
#include <QVariantList>

#include <string>

#include "ui/actions/screen_model.h"
#include "ui/habits/habit_draft.h"

namespace gw {

// The habit editor of one visit: a new habit (also for an id that names no habit) started from
// a library entry or from "Something else", or an existing one. The screen calls `open` when it
// appears and binds each field to a property, writing back with `setField`. It reads the store
// only when opened, so it never listens.
class HabitEditor : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew NOTIFY modeChanged)
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    // The chosen starting point: a library key, "custom", or "" while none is chosen.
    Q_PROPERTY(QString choice READ choice NOTIFY modeChanged)
    Q_PROPERTY(bool formShown READ formShown NOTIFY modeChanged)
    Q_PROPERTY(QString pauseLabel READ pauseLabel NOTIFY modeChanged)
    // {key, icon, name} of every library entry, in library order.
    Q_PROPERTY(QVariantList library READ library CONSTANT)

    Q_PROPERTY(QString name READ name NOTIFY draftChanged)
    Q_PROPERTY(QString anchor READ anchor NOTIFY draftChanged)
    Q_PROPERTY(QString fullVersion READ fullVersion NOTIFY draftChanged)
    Q_PROPERTY(QString tinyVersion READ tinyVersion NOTIFY draftChanged)
    Q_PROPERTY(QString type READ type NOTIFY draftChanged)
    Q_PROPERTY(QString fixedTime READ fixedTime NOTIFY draftChanged)
    Q_PROPERTY(QString minutes READ minutes NOTIFY draftChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY draftChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY draftChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY draftChanged)

public:
    explicit HabitEditor(ActionFailures& failures, Clock now = wallClockMs,
                         QObject* parent = nullptr);

    bool isNew() const { return habitId_.empty(); }
    QString title() const;
    QString choice() const { return choice_; }
    bool formShown() const { return !choice_.isEmpty(); }
    QString pauseLabel() const;
    QVariantList library() const;

    QString name() const;
    QString anchor() const;
    QString fullVersion() const;
    QString tinyVersion() const;
    QString type() const;
    QString fixedTime() const;
    QString minutes() const;
    QString icon() const;
    QString preview() const;
    bool canSave() const;
    const HabitDraft& draft() const { return draft_; }

    // Starts a visit: the habit with that id, or a new one when none has it.
    Q_INVOKABLE void open(const QString& habitId);
    // A library key, or "custom" for the new-habit values; only for a new habit.
    Q_INVOKABLE void choose(const QString& key);
    // `field` is one of the draft's properties (name … icon).
    Q_INVOKABLE void setField(const QString& field, const QString& value);

    // Each is true when the store took it; the screen then goes back to the list.
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool togglePause();
    Q_INVOKABLE bool remove();

Q_SIGNALS:
    void modeChanged();
    void draftChanged();

private:
    void refresh(const AppState&, const AppState*) override {}
    void setDraft(HabitDraft draft);

    std::string habitId_;
    bool paused_ = false;
    QString choice_;
    HabitDraft draft_;
};

} // namespace gw
