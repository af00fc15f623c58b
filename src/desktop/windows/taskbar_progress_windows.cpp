#include "desktop/windows/taskbar_progress_windows.h"

#include <QLoggingCategory>

#include <utility>

#include <windows.h>

#include <shobjidl.h>

namespace gw {

Q_LOGGING_CATEGORY(lcTaskbar, "gladwhirl.taskbar", QtInfoMsg)

namespace {

TBPFLAG flagOf(TaskbarState state) {
    switch (state) {
    case TaskbarState::Normal:
        return TBPF_NORMAL;
    case TaskbarState::Paused:
        return TBPF_PAUSED;
    case TaskbarState::None:
        break;
    }
    return TBPF_NOPROGRESS;
}

TaskbarState stateOf(ProgressStatus status) {
    switch (status) {
    case ProgressStatus::Normal:
        return TaskbarState::Normal;
    case ProgressStatus::Paused:
        return TaskbarState::Paused;
    case ProgressStatus::None:
        break;
    }
    return TaskbarState::None;
}

constexpr ULONGLONG kFullBar = 100;

class ShellTaskbarButton : public TaskbarButton {
public:
    ~ShellTaskbarButton() override {
        if (list_)
            list_->Release();
    }

    void setState(WId window, TaskbarState state) override {
        if (ITaskbarList3* list = taskbarList())
            list->SetProgressState(reinterpret_cast<HWND>(window), flagOf(state));
    }

    void setValue(WId window, int percent) override {
        if (ITaskbarList3* list = taskbarList())
            list->SetProgressValue(reinterpret_cast<HWND>(window), static_cast<ULONGLONG>(percent),
                                   kFullBar);
    }

private:
    // Made at the first call, on the GUI thread whose apartment Qt has already entered.
    ITaskbarList3* taskbarList() {
        if (list_ || failed_)
            return list_;
        const HRESULT made = CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_ITaskbarList3, reinterpret_cast<void**>(&list_));
        if (FAILED(made) || FAILED(list_->HrInit())) {
            qCInfo(lcTaskbar) << "no taskbar list; the taskbar shows no progress" << Qt::hex
                              << static_cast<unsigned long>(made);
            if (list_)
                list_->Release();
            list_ = nullptr;
            failed_ = true;
        }
        return list_;
    }

    ITaskbarList3* list_ = nullptr;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<TaskbarButton> makeShellTaskbarButton() {
    return std::make_unique<ShellTaskbarButton>();
}

WindowsTaskbarProgress::WindowsTaskbarProgress(std::function<QWindow*()> mainWindow,
                                               std::unique_ptr<TaskbarButton> button)
    : mainWindow_(std::move(mainWindow)), button_(std::move(button)) {}

void WindowsTaskbarProgress::set(const TaskbarProgress& progress) {
    progress_ = progress;
    QWindow* window = mainWindow_ ? mainWindow_() : nullptr;
    if (window && window != watched_) {
        // A hidden window has no taskbar button, and the one it gets when shown again starts
        // empty: the progress goes on it then.
        watched_ = window;
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                apply();
        });
    }
    apply();
}

void WindowsTaskbarProgress::apply() {
    if (!watched_ || !watched_->isVisible())
        return;
    const WId window = watched_->winId();
    const TaskbarState state = stateOf(progress_.status);
    // A value would bring back a bar that was taken away: it goes only with a state that has one,
    // and first, so that the state given last is the one shown.
    if (state != TaskbarState::None)
        button_->setValue(window, progress_.percent);
    button_->setState(window, state);
}

} // namespace gw
