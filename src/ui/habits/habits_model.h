#pragma once

#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The Habits screen: one card per live habit (habitCardRows), updated card by card, so that
// logging one habit redraws that card only.
class HabitsModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(RecordListModel* habits READ habits CONSTANT)
public:
    explicit HabitsModel(ActionFailures& failures, Clock now = wallClockMs,
                         QObject* parent = nullptr);

    RecordListModel* habits() { return &habits_; }

private:
    void refresh(const AppState& state, const AppState* previous) override;

    RecordListModel habits_;
};

} // namespace gw
