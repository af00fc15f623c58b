#pragma once

// The system's word that it has woken from sleep, as the power broadcast every top-level window
// gets.

#include <QObject>

#include <functional>

namespace gw {

class ResumeWatch : public QObject {
    Q_OBJECT
public:
    explicit ResumeWatch(std::function<void()> onResume, QObject* parent = nullptr);
    ~ResumeWatch() override;

    // The hidden window the broadcast reaches (an HWND); null where Windows made none.
    void* window() const { return window_; }

    // A WM_POWERBROADCAST's wParam.
    void powerEvent(unsigned long long event);

private:
    std::function<void()> onResume_;
    void* window_ = nullptr;
};

} // namespace gw
