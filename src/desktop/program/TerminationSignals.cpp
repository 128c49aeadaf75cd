#include "desktop/program/TerminationSignals.h"

#include "runtime/device/Application.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace desktop {
namespace {

int wakeUp = -1;

/// A second signal of the same kind finds the default handler back in place, and ends the process at once.
void handleSignals(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals() : notifier_(wakeUp = eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        notifier_.setEnabled(false);
        rt::application().exit();
    });
    handleSignals([](int) { eventfd_write(wakeUp, 1); });
}

TerminationSignals::~TerminationSignals()
{
    handleSignals(SIG_DFL);
    notifier_.setEnabled(false);
    close(wakeUp);
}

} // namespace desktop
