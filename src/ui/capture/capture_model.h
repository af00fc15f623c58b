#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

#include "ui/actions/screen_model.h"

namespace gw {

// The capture window: the project chips, the reset on every opening, hiding on focus loss, and
// saving a thought (or a task for today) through the store, so the Today count and the Parking
// lot follow at once. Its window lives as long as the application, so the model always follows.
class CaptureModel : public ScreenModel {
    Q_OBJECT
    // {id, name, icon} of each chip, in order.
    Q_PROPERTY(QVariantList projects READ projects NOTIFY projectsChanged)
    // Grows with every opening; the form starts afresh on each change.
    Q_PROPERTY(int resetKey READ resetKey NOTIFY resetKeyChanged)
    // Why the last save failed; empty after a save that worked and at every opening.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    CaptureModel(ActionFailures& failures, Clock now = wallClockMs, QObject* parent = nullptr);
    ~CaptureModel() override;

    QVariantList projects() const { return projects_; }
    int resetKey() const { return resetKey_; }
    QString errorText() const { return errorText_; }

    // False when the store refused; the form then keeps the text.
    Q_INVOKABLE bool save(const QString& text, const QString& projectId, bool asTask);
    // Hides the window and gives the keyboard focus back to where it came from.
    Q_INVOKABLE void done();

Q_SIGNALS:
    void projectsChanged();
    void resetKeyChanged();
    void errorTextChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void listenToWindow();
    void stopListeningToWindow();
    void opened();
    void setErrorText(const QString& text);

    ActionFailures& failures_;
    QVariantList projects_;
    int resetKey_ = 0;
    QString errorText_;
    std::vector<std::function<void()>> windowListeners_;
};

} // namespace gw
