#pragma once

#include <QString>

#include "ui/actions/screen_model.h"

namespace gw {

// Today's logging of a habit, shared by every screen that shows its controls. It shows nothing,
// so it never listens to the store.
class HabitActions : public ScreenModel {
    Q_OBJECT
public:
    using ScreenModel::ScreenModel;

    // `result` is full, tiny or skipped.
    Q_INVOKABLE void log(const QString& habitId, const QString& result);
    Q_INVOKABLE void clear(const QString& habitId);

private:
    void refresh(const AppState&, const AppState*) override {}
};

} // namespace gw
