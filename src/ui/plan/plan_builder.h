#pragma once

#include <QString>
#include <QTimer>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"
#include "ui/plan/draft_edits.h"

namespace gw {

// The session builder: a length, focus projects, an energy level and habits give a draft from
// the store's session builder, which the user may then edit by hand. Nothing is stored before
// Let's go or Save plan; `begin` starts afresh. The draft is replaced whenever an input
// changes (hand edits are then lost); a hand edit lays the draft out again.
class PlanBuilder : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(int minutes READ minutes NOTIFY inputsChanged)
    Q_PROPERTY(QString energy READ energy NOTIFY inputsChanged)
    // The focus suggestion has arrived (or the plan's own focus was taken): saving is possible.
    Q_PROPERTY(bool focusKnown READ focusKnown NOTIFY inputsChanged)
    // Milliseconds since the epoch: when the session would start; re-read every 30 s.
    Q_PROPERTY(double start READ start NOTIFY startChanged)

    // {id, name, icon, colour, selected} per active project.
    Q_PROPERTY(QVariantList projectChips READ projectChips NOTIFY choicesChanged)
    // {value, label, hint} per energy level.
    Q_PROPERTY(QVariantList energyOptions READ energyOptions NOTIFY choicesChanged)
    // {id, name, icon, detail, selected} per active habit.
    Q_PROPERTY(QVariantList habitChips READ habitChips NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList habitOptions READ habitOptions NOTIFY choicesChanged)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY choicesChanged)

    Q_PROPERTY(RecordListModel* draft READ draft CONSTANT)
    Q_PROPERTY(QString budgetText READ budgetText NOTIFY draftChanged)
    Q_PROPERTY(bool budgetFits READ budgetFits NOTIFY draftChanged)

public:
    static constexpr int kStartTickMs = 30'000;

    explicit PlanBuilder(ActionFailures& failures, Clock now = wallClockMs,
                         QObject* parent = nullptr);

    int minutes() const { return static_cast<int>(minutes_); }
    QString energy() const { return QString::fromStdString(energy_); }
    bool focusKnown() const { return focus_.has_value(); }
    double start() const { return static_cast<double>(start_); }
    QVariantList projectChips() const { return projectChips_; }
    QVariantList energyOptions() const { return energyOptions_; }
    QVariantList habitChips() const { return habitChips_; }
    QVariantList habitOptions() const { return habitOptions_; }
    bool hasPlan() const { return hasPlan_; }
    RecordListModel* draft() { return &draftRows_; }
    QString budgetText() const { return budgetText_; }
    bool budgetFits() const { return budgetFits_; }
    const Draft& currentDraft() const { return draft_; }

    // Starts a new builder from the store; `minutesQuery` is the address's `minutes`. Without a
    // plan the focus suggestion arrives on the next turn of the event loop.
    Q_INVOKABLE void begin(const QString& minutesQuery);

    Q_INVOKABLE void setMinutes(int minutes);
    Q_INVOKABLE void setEnergy(const QString& energy);
    Q_INVOKABLE void toggleFocus(const QString& projectId);
    Q_INVOKABLE void toggleHabit(const QString& habitId);
    // Weaves a habit just added from the suggestions into the session.
    Q_INVOKABLE void includeHabit(const QString& habitId);
    Q_INVOKABLE void refit();

    Q_INVOKABLE void moveBlock(const QString& key, int step);
    Q_INVOKABLE void removeBlock(const QString& key);
    Q_INVOKABLE void addWork();
    Q_INVOKABLE void addQuickTasks();
    Q_INVOKABLE void addHabit(const QString& habitId);
    Q_INVOKABLE void addBreak();
    // An empty id leaves the block without a project. No re-layout: the times stay.
    Q_INVOKABLE void setProject(const QString& key, const QString& projectId);

    // Stores the plan; with `go` also starts its first block. Where to go next: the timer after
    // Let's go, Today after Save plan, nowhere (empty) when nothing was stored.
    Q_INVOKABLE QString save(bool go);

Q_SIGNALS:
    void inputsChanged();
    void startChanged();
    void choicesChanged();
    void draftChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void askFocus();
    void readStart();
    void rebuild();
    void append(std::vector<DraftBlock> blocks);
    void relayout();
    void showChoices(const AppState& state);
    void showDraft();
    std::string nextKey();

    bool begun_ = false;
    std::int64_t minutes_ = 0;
    std::string energy_ = "medium";
    std::optional<std::vector<std::string>> focus_;
    std::vector<std::string> habitIds_;
    Draft draft_;
    int keyCount_ = 0;
    int focusRequest_ = 0;
    std::int64_t start_ = 0;

    QVariantList projectChips_, energyOptions_, habitChips_, habitOptions_;
    bool hasPlan_ = false;
    RecordListModel draftRows_;
    QString budgetText_;
    bool budgetFits_ = true;
    QTimer startClock_;
};

} // namespace gw
