#pragma once

#include <QObject>
#include <QTimer>

// A timer as a window's design has it: an interval in milliseconds, an Enabled switch that
// starts and stops it, and Fired on every tick. Fire() runs one tick at once, as the clock
// would, and does nothing while the timer is off; tests drive the splash form through it.
class Timer final : public QObject {
    Q_OBJECT

public:
    Timer(int interval, QObject* parent);

    int Interval() const { return m_clock.interval(); }
    void setInterval(int interval);
    bool Enabled() const { return m_clock.isActive(); }
    void setEnabled(bool enabled);

    void Fire();

Q_SIGNALS:
    void Fired();

private:
    QTimer m_clock;
};
