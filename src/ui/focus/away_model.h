#pragma once

#include <QObject>
#include <QString>

#include "ui/actions/screen_model.h"

namespace gw {

// The away check-in: open exactly while the store holds an unanswered absence. It belongs to
// the shell, not to a screen, so it always listens.
class AwayModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
public:
    explicit AwayModel(ActionFailures& failures, Clock now = wallClockMs,
                       QObject* parent = nullptr);

    bool open() const { return gapMs_ > 0; }
    QString body() const;

    // Every way out of the dialog answers: true counts the time, false pauses it.
    Q_INVOKABLE void resolve(bool countIt);

Q_SIGNALS:
    void changed();

private:
    void refresh(const AppState& state, const AppState* previous) override;

    std::int64_t gapMs_ = 0;
};

} // namespace gw
