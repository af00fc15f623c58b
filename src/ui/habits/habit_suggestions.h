#pragma once

#include <QString>

#include "ui/actions/screen_model.h"
#include "ui/lists/record_list_model.h"

namespace gw {

// The starter library's habits not yet added (suggestedHabits), in library order; the row
// follows every rename. Each row: id (the library key), icon, name, minutes and accessibleName.
// The Habits and Plan screens may show it at once, so each row that appears calls `attach` and
// `detach` instead of setting `active`.
class HabitSuggestions : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(RecordListModel* entries READ entries CONSTANT)
public:
    explicit HabitSuggestions(ActionFailures& failures, Clock now = wallClockMs,
                              QObject* parent = nullptr);

    RecordListModel* entries() { return &entries_; }

    Q_INVOKABLE void attach();
    Q_INVOKABLE void detach();

    // Creates the habit from the library entry; its id, or "" when the store refused.
    Q_INVOKABLE QString add(const QString& key);

private:
    void refresh(const AppState& state, const AppState* previous) override;

    int users_ = 0;
    RecordListModel entries_;
};

} // namespace gw
