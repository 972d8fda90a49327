#include "platform/Timer.h"

Timer::Timer(int interval, QObject* parent)
    : QObject(parent)
{
    m_clock.setInterval(interval);
    connect(&m_clock, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::setInterval(int interval)
{
    m_clock.setInterval(interval);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled) {
        m_clock.start();
    } else {
        m_clock.stop();
    }
}

void Timer::Fire()
{
    if (Enabled()) {
        Q_EMIT Fired();
    }
}
