#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

Event::~Event() = default;

struct EventDispatcher::Registration
{
    std::string type;
    ListenerOptions options;
    /// Emptied when the listener is dropped, for the sake of a delivery that is under way.
    Callback<void(Event&)> listener;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    if (const auto registrations = std::move(registrations_))
        for (const auto& registration : Registrations(*registrations))
            registration->listener = nullptr;
}

Subscription EventDispatcher::add(std::string_view type, ListenerOptions options, Callback<void(Event&)> listener)
{
    if (!registrations_)
        registrations_ = std::make_shared<Registrations>();
    const auto added = std::make_shared<Registration>(Registration{std::string(type), options, std::move(listener)});
    const auto firstLower = std::ranges::find_if(
        *registrations_, [&](const auto& other) { return other->options.priority < options.priority; });
    registrations_->insert(firstLower, added);

    return Subscription([list = std::weak_ptr(registrations_), entry = std::weak_ptr(added)] {
        const auto registration = entry.lock();
        if (!registration)
            return;
        if (const auto registrations = list.lock())
            std::erase(*registrations, registration);
        registration->listener = nullptr;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return registrations_ && std::ranges::any_of(*registrations_, [&](const auto& registration) {
               return registration->type == type && registration->listener;
           });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    deliver(event, *this, Event::Phase::AtTarget);
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, EventDispatcher& target, Event::Phase phase)
{
    if (!registrations_)
        return;
    Registrations hearing;
    for (const auto& registration : *registrations_)
        if (registration->type == event.type() && registration->options.capture == (phase == Event::Phase::Capturing))
            hearing.push_back(registration);

    // A listener may destroy this dispatcher: nothing below touches it.
    event.target_ = &target;
    event.phase_ = phase;
    for (const auto& registration : hearing)
        if (!event.stoppedAtOnce_)
            registration->listener.callGuarded(event);
}

} // namespace rt
