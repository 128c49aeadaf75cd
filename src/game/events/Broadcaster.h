#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

/// The event bus over which the screens, the persistent controls and the board talk without knowing each other.
///
/// Delivery is synchronous: by priority, and then in the order of registration. A listener added during a delivery
/// first hears the next event of that type.
class Broadcaster : public rt::Singleton<Broadcaster>
{
public:
    /// `listener` takes an `E&`, or nothing. It is removed by cancelling or dropping the subscription.
    template <class E, class Listener>
    static rt::Subscription addEventListener(rt::EventType<E> type, Listener listener, rt::ListenerOptions options = {})
    {
        return self().eventDispatcher_.addEventListener(type, std::move(listener), options);
    }

    /// Without a bus the event is dropped.
    static void dispatchEvent(rt::Event&& event)
    {
        if (Broadcaster* bus = getInstance())
            bus->eventDispatcher_.dispatchEvent(event);
    }

    /// Dispatches an event that carries nothing.
    template <class E>
    static void broadcast(rt::EventType<E> type)
    {
        dispatchEvent(E(type));
    }

private:
    rt::EventDispatcher eventDispatcher_;
};

} // namespace game
