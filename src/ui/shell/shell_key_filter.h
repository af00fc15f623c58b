#pragma once

#include "ui/keys/focus_keeper.h"
#include "ui/shell/typing_burst.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>

class QKeyEvent;

namespace gw {

class Router;
class ShellModel;

// Sees every key press of the main window before any control does, so that the shell's
// shortcuts also work while typing where the rules allow it, and acts on them: screens by
// digit, help, the shortcuts list, quick capture, start/pause, and Back/Forward with Alt+arrows.
// It also drops the tail of a sentence whose field went away (see TypingBurst) before the
// screens' own keys or the newly focused control can take it, leaves every key to an open
// modal dialog, and keeps the focus on a control that is there (FocusKeeper).
class ShellKeyFilter : public QObject {
    Q_OBJECT
public:
    ShellKeyFilter(Router& router, ShellModel& shell, QObject* parent = nullptr);

    // The shell calls this with its window and the item that holds its screens when it
    // appears, and with null when it goes.
    Q_INVOKABLE void attach(QObject* window, QQuickItem* screens = nullptr);

Q_SIGNALS:
    void shortcutsRequested();
    // n on a screen with a "new" action; that screen answers it.
    void newRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handlePress(const QKeyEvent& key);
    bool dropsTyping(const QKeyEvent& key);
    bool runShortcut(const TypedKey& press);

    Router& router_;
    ShellModel& shell_;
    QPointer<QWindow> window_;
    TypingBurst burst_;
    FocusKeeper keeper_;
    QElapsedTimer clock_;
    // Keys whose press was dropped: their release is dropped too.
    QSet<int> dropped_;
};

} // namespace gw
