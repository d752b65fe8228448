#include "platform/Timer.h"

#include "platform/Service.h"

namespace sonavel {

int Clock::Start(QObject& target, std::chrono::milliseconds period) {
    // Qt's default timers may drift by 5%, which a transfer of 360 ticks would feel.
    return target.startTimer(period, Qt::PreciseTimer);
}

void Clock::Stop(QObject& target, int id) {
    target.killTimer(id);
}

void Timer::Start(std::chrono::milliseconds period) {
    Stop();
    m_id = Service<Clock>::Get().Start(*this, period);
}

void Timer::Stop() {
    if (IsRunning()) Service<Clock>::Get().Stop(*this, std::exchange(m_id, 0));
}

}  // namespace sonavel
