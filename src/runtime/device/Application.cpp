/*
 * Turns changes of the application's state into events, storing the new state before listeners
 * hear of it.
 */
#include "runtime/device/Application.h"

#include "runtime/device/System.h"

namespace rt {

void Application::setActive(bool active)
{
    if (std::exchange(active_, active) != active)
        dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE));
}

void Application::exit(int status)
{
    // A listener of EXITING that calls exit again returns here, so the first status counts.
    if (std::exchange(exiting_, true))
        return;
    dispatchEvent(Event(EXITING));
    system().quit(status);
}

} // namespace rt
