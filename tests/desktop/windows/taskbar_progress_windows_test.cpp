#include "desktop/windows/taskbar_progress_windows.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace gw {
namespace {

// What the shell's taskbar list was told, in order, and for which window.
struct Call {
    WId window = 0;
    std::optional<TaskbarState> state;
    std::optional<int> percent;

    bool operator==(const Call&) const = default;
};

class RecordingButton : public TaskbarButton {
public:
    explicit RecordingButton(std::vector<Call>& calls) : calls_(calls) {}

    void setState(WId window, TaskbarState state) override {
        calls_.push_back({window, state, std::nullopt});
    }
    void setValue(WId window, int percent) override {
        calls_.push_back({window, std::nullopt, percent});
    }

private:
    std::vector<Call>& calls_;
};

struct Fixture {
    Fixture() : progress([this] { return &window; }, std::make_unique<RecordingButton>(calls)) {
        window.show();
    }

    Call state(TaskbarState state) const { return {window.winId(), state, std::nullopt}; }
    Call value(int percent) const { return {window.winId(), std::nullopt, percent}; }

    QWindow window;
    std::vector<Call> calls;
    WindowsTaskbarProgress progress;
};

// Running shows the share done as a normal bar, pausing keeps the share as a paused bar (Windows
// draws it yellow), and idle takes the bar away without a value that would bring one back.
TEST(WindowsTaskbarProgress, EachStatusIsItsOwnBarState) {
    Fixture f;
    const struct {
        TaskbarProgress progress;
        std::vector<Call> calls;
    } cases[] = {
        {{ProgressStatus::Normal, 40}, {f.value(40), f.state(TaskbarState::Normal)}},
        {{ProgressStatus::Paused, 40}, {f.value(40), f.state(TaskbarState::Paused)}},
        {{ProgressStatus::Normal, 100}, {f.value(100), f.state(TaskbarState::Normal)}},
        {{ProgressStatus::None, 0}, {f.state(TaskbarState::None)}},
    };
    for (const auto& c : cases) {
        f.calls.clear();
        f.progress.set(c.progress);
        EXPECT_EQ(f.calls, c.calls) << c.progress.percent;
    }
}

// A hidden window has no taskbar button to draw on; the one it gets when shown again carries the
// latest progress, not a stale one and not none.
TEST(WindowsTaskbarProgress, AWindowShownAgainGetsTheLatestProgress) {
    Fixture f;
    f.window.hide();
    f.progress.set({ProgressStatus::Normal, 10});
    f.progress.set({ProgressStatus::Paused, 55});
    EXPECT_TRUE(f.calls.empty());

    f.window.show();
    EXPECT_EQ(f.calls, (std::vector<Call>{f.value(55), f.state(TaskbarState::Paused)}));
}

// Without a main window (before it is made, or after it is gone) nothing is called and nothing
// fails.
TEST(WindowsTaskbarProgress, NoWindowNoCall) {
    std::vector<Call> calls;
    WindowsTaskbarProgress progress([] { return nullptr; },
                                    std::make_unique<RecordingButton>(calls));
    progress.set({ProgressStatus::Normal, 30});
    EXPECT_TRUE(calls.empty());
}

// The shell's own list takes every state on a real window, and answers quietly where Wine's
// shell has none.
TEST(WindowsTaskbarProgress, TheShellListTakesEveryState) {
    QWindow window;
    window.show();
    WindowsTaskbarProgress progress([&] { return &window; }, makeShellTaskbarButton());
    for (const TaskbarProgress& step :
         {TaskbarProgress{ProgressStatus::Normal, 20}, TaskbarProgress{ProgressStatus::Paused, 20},
          TaskbarProgress{ProgressStatus::None, 0}})
        progress.set(step);
}

} // namespace
} // namespace gw
