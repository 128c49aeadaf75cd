/*
 * Ties the scheduler to Qt's event loop: wakeAt() arms a single-shot alarm, whose timeout runs
 * what is due.
 */
#include "desktop/ports/QtClock.h"

#include "runtime/time/Scheduler.h"

#include <QDateTime>

#include <pthread.h>

#include <algorithm>

namespace desktop {

QtClock::QtClock()
{
    elapsed_.start();
    pthread_getcpuclockid(pthread_self(), &mainThread_);
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, [] { rt::scheduler().runDue(); });
}

std::int64_t QtClock::millisecondsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

rt::Milliseconds QtClock::processorTime() const
{
    timespec taken{};
    clock_gettime(mainThread_, &taken);
    return std::chrono::duration_cast<rt::Milliseconds>(std::chrono::seconds(taken.tv_sec) +
                                                        std::chrono::nanoseconds(taken.tv_nsec));
}

// A time already past waits 0 ms, and one three hours off waits a single hour. Each call replaces
// the alarm set before it.
void QtClock::wakeAt(rt::Milliseconds time)
{
    // Waking early is harmless: the scheduler asks again.
    alarm_.start(std::clamp<rt::Milliseconds>(time - now(), {}, std::chrono::hours(1)));
}

} // namespace desktop
