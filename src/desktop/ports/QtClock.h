#pragma once

#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

namespace desktop {

/// Real time. It drives the scheduler from Qt's event loop.
class QtClock final : public rt::Clock
{
public:
    QtClock();

    rt::Milliseconds now() const override { return rt::Milliseconds(elapsed_.elapsed()); }
    std::int64_t millisecondsSinceEpoch() const override;
    rt::Milliseconds processorTime() const override;
    void wakeAt(rt::Milliseconds time) override;

private:
    QElapsedTimer elapsed_;
    /// That of the thread which made the clock, which is the one that runs the event loop.
    clockid_t mainThread_{};
    QTimer alarm_;
};

} // namespace desktop
