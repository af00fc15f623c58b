#pragma once

#include <QString>
#include <QVariantList>

#include <optional>
#include <string>

#include "ui/actions/screen_model.h"

namespace gw {

// Close the day: the project tomorrow starts with and its first small step. Each showing starts
// afresh on the initial choice; choosing another project replaces the step with that project's
// note, so text typed for the previous one is thrown away.
class ShutdownModel : public ScreenModel {
    Q_OBJECT
    // {id, name, icon, colour} of each active project.
    Q_PROPERTY(QVariantList projects READ projects NOTIFY projectsChanged)
    Q_PROPERTY(QString chosenId READ chosenId NOTIFY choiceChanged)
    Q_PROPERTY(QString firstStep READ firstStep WRITE setFirstStep NOTIFY choiceChanged)
public:
    explicit ShutdownModel(ActionFailures& failures, Clock now = wallClockMs,
                           QObject* parent = nullptr);

    QVariantList projects() const { return projects_; }
    QString chosenId() const { return chosen_ ? QString::fromStdString(*chosen_) : QString(); }
    QString firstStep() const { return firstStep_; }
    void setFirstStep(const QString& text);

    Q_INVOKABLE void choose(const QString& projectId);
    // True when the day was closed; the screen then goes to Today.
    Q_INVOKABLE bool closeDay();

Q_SIGNALS:
    void projectsChanged();
    void choiceChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void choose(const AppState& state, const std::string& projectId);

    QVariantList projects_;
    std::optional<std::string> chosen_;
    QString firstStep_;
};

} // namespace gw
