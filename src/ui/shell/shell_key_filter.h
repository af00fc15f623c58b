#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace gw {

class Router;
class ShellModel;

// Sees every key press of the main window before any control does, so that the shell's
// shortcuts also work while typing where the rules allow it, and acts on them: screens by
// digit, help, the shortcuts list, quick capture, start/pause, and Back/Forward with Alt+arrows.
class ShellKeyFilter : public QObject {
    Q_OBJECT
public:
    ShellKeyFilter(Router& router, ShellModel& shell, QObject* parent = nullptr);

    // The shell calls this with its window when it appears and with null when it goes.
    Q_INVOKABLE void attach(QObject* window);

Q_SIGNALS:
    void shortcutsRequested();
    // n on a screen with a "new" action; that screen answers it.
    void newRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(int key, const QString& text, Qt::KeyboardModifiers modifiers);

    Router& router_;
    ShellModel& shell_;
    QPointer<QWindow> window_;
};

} // namespace gw
