#include "desktop/ports/QtClock.h"

#include "runtime/time/Scheduler.h"

#include <QDateTime>

#include <algorithm>

namespace desktop {

QtClock::QtClock()
{
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, [] { rt::scheduler().runDue(); });
}

std::int64_t QtClock::millisecondsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

void QtClock::wakeAt(rt::Milliseconds time)
{
    // Waking early is harmless: the scheduler asks again.
    alarm_.start(std::clamp<rt::Milliseconds>(time - now(), {}, std::chrono::hours(1)));
}

} // namespace desktop
