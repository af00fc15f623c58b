#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "ui/actions/screen_model.h"
#include "ui/clock/second_tick.h"
#include "ui/mini/mini_panel.h"

namespace gw {

// The mini timer's window: the running block from the store, counted on the shared second tick
// (followed only while a block runs), and its buttons sent as the main window's timer
// commands. Its window lives as long as the application, so the model always follows the store.
class MiniTimerModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY panelChanged)
    Q_PROPERTY(QString title READ title NOTIFY panelChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY panelChanged)
    // A hex colour or a token such as "--gw-coral", for Theme.resolve.
    Q_PROPERTY(QString colour READ colour NOTIFY panelChanged)
    Q_PROPERTY(double remaining READ remaining NOTIFY panelChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY panelChanged)
    Q_PROPERTY(QString discLabel READ discLabel NOTIFY panelChanged)
    Q_PROPERTY(QString line READ line NOTIFY panelChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY panelChanged)
    Q_PROPERTY(QString extendLabel READ extendLabel NOTIFY panelChanged)
    Q_PROPERTY(QString openCommand READ openCommand NOTIFY panelChanged)
public:
    MiniTimerModel(ActionFailures& failures, SecondTick& ticks, Clock now = wallClockMs,
                   QObject* parent = nullptr);

    bool running() const { return panel_.running; }
    QString title() const { return QString::fromStdString(panel_.title); }
    QString icon() const { return QString::fromStdString(panel_.icon); }
    QString colour() const { return QString::fromStdString(panel_.colour); }
    double remaining() const { return panel_.remaining; }
    QString phase() const { return QString::fromStdString(panel_.phase); }
    QString discLabel() const { return QString::fromStdString(panel_.discLabel); }
    QString line() const { return QString::fromStdString(panel_.line); }
    bool paused() const { return panel_.paused; }
    QString extendLabel() const { return QString::fromStdString(panel_.extendLabel); }
    QString openCommand() const { return QString::fromStdString(panel_.openCommand); }

    // One of toggle, extend, open, wrap, hide-mini; the main window's sync layer carries it out.
    Q_INVOKABLE void send(const QString& command);

Q_SIGNALS:
    void panelChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void tick();

    std::optional<MiniTimerFeed> feed_;
    MiniPanel panel_;
    SecondTick& ticks_;
};

} // namespace gw
