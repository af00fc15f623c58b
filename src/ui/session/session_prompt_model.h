#pragma once

#include <QString>
#include <QTimer>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "core/session_builder.h"
#include "storage/clock.h"
#include "ui/actions/screen_model.h"

namespace gw {

// The session prompt, open exactly while the store says so. Each opening starts afresh from the
// store: the waiting blocks (and so the choice), the last length used, a focus suggestion. The
// draft it previews is rebuilt at once when the length changes, and when the store's tasks,
// habits or projects do. While open, the session's start is re-read every 30 s.
class SessionPromptModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY openChanged)

    Q_PROPERTY(bool hasWaiting READ hasWaiting NOTIFY promptChanged)
    Q_PROPERTY(QString description READ description NOTIFY promptChanged)
    Q_PROPERTY(QString continueBody READ continueBody NOTIFY promptChanged)
    // "continue" or "new".
    Q_PROPERTY(QString choice READ choice NOTIFY promptChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY promptChanged)
    Q_PROPERTY(bool focusKnown READ focusKnown NOTIFY promptChanged)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY promptChanged)
    Q_PROPERTY(int starterMinutes READ starterMinutes NOTIFY promptChanged)

    // Milliseconds since the epoch: now, or while a block runs, when it will end.
    Q_PROPERTY(double start READ start NOTIFY startChanged)

    // The blocks to preview: {title, colour, share, toolTip}, share of the planned minutes.
    Q_PROPERTY(QVariantList preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QString previewLine READ previewLine NOTIFY previewChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY previewChanged)
    Q_PROPERTY(bool showStarter READ showStarter NOTIFY previewChanged)

public:
    static constexpr int kStartTickMs = 30'000;

    explicit SessionPromptModel(ActionFailures& failures, Clock now = wallClockMs,
                                QObject* parent = nullptr);

    bool open() const { return open_; }
    bool hasWaiting() const { return !waiting_.empty(); }
    QString description() const;
    QString continueBody() const;
    QString choice() const { return choice_; }
    int minutes() const { return minutes_; }
    bool focusKnown() const { return focus_.has_value(); }
    QString startLabel() const;
    int starterMinutes() const { return starterMinutes_; }
    double start() const { return static_cast<double>(start_); }
    QVariantList preview() const { return preview_; }
    QString previewLine() const { return previewLine_; }
    QString previewName() const { return previewName_; }
    bool showStarter() const { return showStarter_; }

    Q_INVOKABLE void setChoice(const QString& choice);
    Q_INVOKABLE void setMinutes(int minutes);
    // Starts the chosen session; true when a block runs afterwards (the app then opens the
    // timer). The store closes the prompt.
    Q_INVOKABLE bool startSession(bool starter);
    Q_INVOKABLE void close();
    // Closes the prompt; the location of the plan for the prompt's length.
    Q_INVOKABLE QString changePlan();

Q_SIGNALS:
    void openChanged();
    void promptChanged();
    void startChanged();
    void previewChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void setUp(const AppState& state);
    void rebuildDraft();
    void showPreview();
    void readStart();

    bool open_ = false;
    std::vector<Block> waiting_;
    QString choice_ = QStringLiteral("new");
    int minutes_ = 0;
    int starterMinutes_ = 0;
    std::optional<std::vector<std::string>> focus_;
    std::vector<DraftBlock> draft_;
    std::int64_t start_ = 0;
    QVariantList preview_;
    QString previewLine_, previewName_;
    bool showStarter_ = false;
    QTimer startClock_;
};

} // namespace gw
