#pragma once

#include <QSocketNotifier>

namespace desktop {

/// Turns Ctrl+C, a hang-up and a request to terminate into an orderly exit, so that the stores are written.
class TerminationSignals
{
public:
    TerminationSignals();
    ~TerminationSignals();

private:
    QSocketNotifier notifier_;
};

} // namespace desktop
