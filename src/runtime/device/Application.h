#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

/// Another app has opened this one.
class InvokeEvent : public Event
{
public:
    static constexpr EventType<InvokeEvent> INVOKE{"invoke"};

    explicit InvokeEvent(std::vector<std::string> given) : Event(INVOKE), arguments(std::move(given)) {}

    std::vector<std::string> arguments;
};

/// The application's life. It also hears every `KeyEvent::DOWN` that no node has stopped, and `InvokeEvent::INVOKE`.
class Application : public EventDispatcher
{
public:
    /// It has come to the foreground, or gone to the background.
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> EXITING{"exiting"};

    bool active() const { return active_; }
    /// For the window system: whether one of the application's windows has the focus.
    void setActive(bool active);

    /// Whether the application wants the screen kept from sleeping. A desktop follows its own power settings.
    bool keepAwake() const { return keepAwake_; }
    void setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

    /// Returns to its caller; the process ends once the present event has been handled.
    void exit(int status = 0);

private:
    bool active_ = true;
    bool keepAwake_ = false;
    bool exiting_ = false;
};

Application& application();

} // namespace rt
