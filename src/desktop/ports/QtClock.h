#pragma once

#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace desktop {

/// Real time. It drives the scheduler from Qt's event loop.
class QtClock final : public rt::Clock
{
public:
    QtClock();

    rt::Milliseconds now() const override { return rt::Milliseconds(elapsed_.elapsed()); }
    std::int64_t millisecondsSinceEpoch() const override;
    void wakeAt(rt::Milliseconds time) override;

private:
    QElapsedTimer elapsed_;
    QTimer alarm_;
};

} // namespace desktop
