#pragma once

#include <QVariantList>

#include "ui/actions/screen_model.h"
#include "ui/summary/background_reads.h"

namespace gw {

// The past days: the 60 newest plans with their focus bars, read once each time the screen shows.
class HistoryModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // {date, label, minutes, fraction, habits} per plan, newest first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    static constexpr int kDaysShown = 60;

    explicit HistoryModel(ActionFailures& failures, Clock now = wallClockMs,
                          QObject* parent = nullptr);

    bool ready() const { return ready_; }
    QVariantList rows() const { return rows_; }

Q_SIGNALS:
    void changed();
    void loaded();

private:
    void refresh(const AppState& state, const AppState* previous) override;

    bool ready_ = false;
    QVariantList rows_;
    BackgroundReads reads_;
};

} // namespace gw
