#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>
#include <vector>

#include "ui/actions/screen_model.h"
#include "ui/onboarding/tour_rules.h"

namespace gw {

// The welcome tour's answers while it runs. Each opening (`begin`) starts afresh: one empty
// project name, walk and stretch chosen, the working hours copied from the settings. Nothing is
// written until the hours step is done, the sample data is asked for, or the tour is skipped.
class TourModel : public ScreenModel {
    Q_OBJECT
    // 0 welcome, 1 projects, 2 habits, 3 working hours, 4 finish.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    // "Step n of 3" on the three form steps; empty on the others.
    Q_PROPERTY(QString stepLine READ stepLine NOTIFY stepChanged)
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    // The icon beside each name, by its position: the one that project will get.
    Q_PROPERTY(QStringList nameIcons READ nameIcons NOTIFY iconsChanged)
    Q_PROPERTY(bool canAddName READ canAddName NOTIFY namesChanged)
    // {key, icon, name, tiny, chosen, enabled} per library entry, in library order.
    Q_PROPERTY(QVariantList library READ library NOTIFY habitsChanged)
    Q_PROPERTY(QString workStart READ workStart NOTIFY hoursChanged)
    Q_PROPERTY(QString workEnd READ workEnd NOTIFY hoursChanged)
    Q_PROPERTY(bool lunchEnabled READ lunchEnabled NOTIFY hoursChanged)

public:
    static constexpr int kFinishStep = 4;

    explicit TourModel(ActionFailures& failures, Clock now = wallClockMs,
                       QObject* parent = nullptr);

    int step() const { return step_; }
    QString stepLine() const;
    QStringList names() const;
    QStringList nameIcons() const;
    bool canAddName() const { return names_.size() < MAX_TOUR_PROJECTS; }
    QVariantList library() const;
    QString workStart() const { return QString::fromStdString(hours_.workStart); }
    QString workEnd() const { return QString::fromStdString(hours_.workEnd); }
    bool lunchEnabled() const { return hours_.lunchEnabled; }

    Q_INVOKABLE void begin();
    Q_INVOKABLE void goTo(int step);
    Q_INVOKABLE void setName(int index, const QString& name);
    Q_INVOKABLE void addName();
    Q_INVOKABLE void toggleHabit(const QString& key);
    Q_INVOKABLE void setWorkStart(const QString& time);
    Q_INVOKABLE void setWorkEnd(const QString& time);
    Q_INVOKABLE void setLunchEnabled(bool on);

    // Each writes its part and answers whether it went through (a failure is shown by the
    // shell and the answers stay).
    Q_INVOKABLE bool finish();
    Q_INVOKABLE bool useSample();
    Q_INVOKABLE bool skip();
    Q_INVOKABLE void startFirstBlock();

Q_SIGNALS:
    void stepChanged();
    void namesChanged();
    void iconsChanged();
    void habitsChanged();
    void hoursChanged();

private:
    // Projects made meanwhile move the icons the names will get.
    void refresh(const AppState& state, const AppState* previous) override;

    int step_ = 0;
    std::vector<std::string> names_;
    std::vector<std::string> habits_;
    TourHours hours_;
};

} // namespace gw
