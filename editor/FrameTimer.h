#pragma once
// The editor's frame timer: 60 ticks a second while it is on and the editor is the active
// application, whatever the display refreshes at, so the animation keeps its speed.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace velkaris::editor {

class FrameTimer {
public:
    explicit FrameTimer(std::function<void()> onTimer);
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const noexcept { return enabled_; }
    // On, and the editor active: ticks are coming.
    bool Ticking() const { return timer_.isActive(); }

private:
    void Follow();
    void Tick();
    void ScheduleNext();

    std::function<void()> onTimer_;
    QTimer timer_;
    QElapsedTimer clock_;
    double nextTickMs_ = 0;
    bool enabled_ = false;
};

}  // namespace velkaris::editor
