#pragma once

// The running block's progress on the main window's taskbar button, as Windows draws it:
// green while running, yellow while paused, nothing when idle.

#include "desktop/taskbar_progress.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>

namespace gw {

enum class TaskbarState { None, Normal, Paused };

// One window's taskbar button, as the shell's taskbar list sets it.
class TaskbarButton {
public:
    virtual ~TaskbarButton() = default;

    virtual void setState(WId window, TaskbarState state) = 0;
    virtual void setValue(WId window, int percent) = 0;
};

// The shell's own taskbar list; where the shell has none it quietly does nothing.
std::unique_ptr<TaskbarButton> makeShellTaskbarButton();

class WindowsTaskbarProgress : public QObject, public TaskbarProgressIndicator {
    Q_OBJECT
public:
    WindowsTaskbarProgress(std::function<QWindow*()> mainWindow,
                           std::unique_ptr<TaskbarButton> button);

    void set(const TaskbarProgress& progress) override;

private:
    void apply();

    std::function<QWindow*()> mainWindow_;
    std::unique_ptr<TaskbarButton> button_;
    QPointer<QWindow> watched_;
    TaskbarProgress progress_;
};

} // namespace gw
