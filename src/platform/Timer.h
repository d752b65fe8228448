// A repeating timer. It keeps firing inside modal loops, except one that its own handler opened.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace sonavel {

/// Where all timers get their ticks. Reached through Service<Clock>.
class Clock {
public:
    virtual ~Clock() = default;
    /// Sends `target` a timer event every period. Returns an id other than 0.
    virtual int Start(QObject& target, std::chrono::milliseconds period);
    virtual void Stop(QObject& target, int id);
};

class Timer final : private QObject {
public:
    explicit Timer(std::function<void()> onTick) : m_onTick(std::move(onTick)) {}
    ~Timer() override { Stop(); }

    /// Starts over if it is running.
    void Start(std::chrono::milliseconds period);
    void Stop();
    bool IsRunning() const { return m_id != 0; }

private:
    void timerEvent(QTimerEvent*) override { m_onTick(); }

    std::function<void()> m_onTick;
    int m_id = 0;
};

}  // namespace sonavel
