#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "app/app_state.h"
#include "storage/clock.h"

namespace gw {

class ActionFailures;
class AppStore;

// A screen's view of the store, registered once as a QML singleton. It listens to the store only
// while its screen is shown (the screen sets `active`), so hidden screens cost nothing, and its
// actions go through the one place that reports failures.
class ScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasStore READ hasStore NOTIFY activeChanged)
public:
    ScreenModel(ActionFailures& failures, Clock now, QObject* parent = nullptr);
    ~ScreenModel() override;

    // Called by the bridges whenever the store is built or dropped.
    void follow(AppStore* store);

    bool active() const { return active_; }
    void setActive(bool active);
    bool hasStore() const { return store_ != nullptr; }

Q_SIGNALS:
    void activeChanged();

protected:
    // The state to show: called when the screen becomes active and after every store change
    // while it is; `previous` is null on the first call. Emit only what changed.
    virtual void refresh(const AppState& state, const AppState* previous) = 0;

    // Runs a store action at once; false (and the failure shown by the shell) when it threw
    // (also when an earlier action still waits for the locked file) or when there is no store.
    // For callers that need the answer now, such as a form that keeps its text on a failure.
    bool attempt(const char* what, const std::function<void(AppStore&)>& action);
    // Runs a store action in its turn: at once, or, while the file is locked by another program,
    // again from the event loop until it goes through or its failure is shown. `action` may run
    // after the caller returned, so it and `done` (told once it went through) must hold copies
    // of what they use.
    void request(const char* what, std::function<void(AppStore&)> action,
                 std::function<void()> done = {});

    AppStore* store() const { return store_; }
    // What the app runs on ("desktop" without a store or platform): some texts differ by it.
    std::string platformKind() const;
    ActionFailures& failures() const { return failures_; }
    std::int64_t now() const { return now_(); }

private:
    void listen();
    void guardedRefresh(const AppState& state, const AppState* previous);
    void stopListening();

    ActionFailures& failures_;
    Clock now_;
    AppStore* store_ = nullptr;
    bool active_ = false;
    std::function<void()> unsubscribe_;
};

} // namespace gw
