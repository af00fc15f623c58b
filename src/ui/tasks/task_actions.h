#pragma once

#include <QString>

#include "ui/actions/screen_model.h"

namespace gw {

// What a task's add form and row can do, shared by every screen that shows them. It shows
// nothing, so it never listens to the store.
class TaskActions : public ScreenModel {
    Q_OBJECT
public:
    using ScreenModel::ScreenModel;

    // False when nothing was added (a blank title, a failure): the form keeps what was typed.
    // An empty due date means none.
    Q_INVOKABLE bool create(const QString& title, const QString& urgency, const QString& size,
                            const QString& dueDate);
    Q_INVOKABLE void setDone(const QString& id, bool done);
    Q_INVOKABLE void setUrgency(const QString& id, const QString& urgency);
    // False when nothing was saved (a blank title, a failure): the editor stays open.
    Q_INVOKABLE bool save(const QString& id, const QString& title, const QString& size,
                          const QString& dueDate);
    Q_INVOKABLE void move(const QString& id, const QString& otherId);
    Q_INVOKABLE void doNext(const QString& id);
    Q_INVOKABLE void letGo(const QString& id);

private:
    void refresh(const AppState&, const AppState*) override {}
};

} // namespace gw
