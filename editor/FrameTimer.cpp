#include "editor/FrameTimer.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace velkaris::editor {

namespace {

constexpr double kFramePeriodMs = 1000.0 / 60.0;

}  // namespace

FrameTimer::FrameTimer(std::function<void()> onTimer) : onTimer_(std::move(onTimer))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer_, [this] { Follow(); });
    clock_.start();
}

void FrameTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Follow();
}

void FrameTimer::Follow()
{
    const bool wanted = enabled_ && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (wanted == timer_.isActive()) {
        return;
    }
    if (wanted) {
        nextTickMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        ScheduleNext();
    } else {
        timer_.stop();
    }
}

void FrameTimer::Tick()
{
    nextTickMs_ += kFramePeriodMs;
    onTimer_();
    // The handler may have switched the timer off, or on again from off.
    if (enabled_ && !timer_.isActive() && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        ScheduleNext();
    }
}

void FrameTimer::ScheduleNext()
{
    const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    // After a stall the frames go on from now rather than racing to catch up.
    if (nextTickMs_ < now - kFramePeriodMs) {
        nextTickMs_ = now;
    }
    timer_.start(static_cast<int>(std::max(0.0, std::ceil(nextTickMs_ - now))));
}

}  // namespace velkaris::editor
