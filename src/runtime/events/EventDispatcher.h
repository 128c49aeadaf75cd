#pragma once

#include "runtime/events/Callback.h"
#include "runtime/events/Event.h"
#include "runtime/events/Subscription.h"

namespace rt {

struct ListenerOptions
{
    /// Hear events on their way down to a descendant, instead of at the target and on the way up.
    bool capture = false;
    /// Higher goes first; equals go in the order of their adding.
    int priority = 0;
};

/// Delivers events synchronously. A listener added during a delivery first hears the next event, one dropped during a
/// delivery hears nothing more, and a listener's failure is reported as uncaught without keeping the rest from hearing.
class EventDispatcher
{
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// `listener` takes an `E&`, or nothing.
    template <class E, class Listener>
    Subscription addEventListener(EventType<E> type, Listener listener, ListenerOptions options = {})
    {
        return add(type.name, options, [listener = std::move(listener)](Event& event) mutable {
            if constexpr (std::is_invocable_v<Listener&>)
                listener();
            else if (auto* typed = dynamic_cast<E*>(&event))
                listener(*typed);
        });
    }

    /// `listener` takes an `Event&`, or nothing.
    template <class Listener>
    Subscription addEventListener(std::string_view type, Listener listener, ListenerOptions options = {})
    {
        return addEventListener(EventType<Event>{type}, std::move(listener), options);
    }

    bool hasEventListener(std::string_view type) const;

    /// False when a listener prevented the default.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// One stop on the way of an event that was sent to `target`.
    void deliver(Event& event, EventDispatcher& target, Event::Phase phase);

private:
    struct Registration;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    Subscription add(std::string_view type, ListenerOptions options, Callback<void(Event&)> listener);

    std::shared_ptr<Registrations> registrations_;
};

} // namespace rt
