#pragma once

#include "runtime/events/Event.h"

namespace game {

/// What the pointer does to a kit button. Every listener hears every button, and acts on the names that it knows.
class ButtonEvent : public rt::Event
{
public:
    using Type = rt::EventType<ButtonEvent>;

    static constexpr Type DOWN{"ButtonEvent.down"};
    static constexpr Type OVER{"ButtonEvent.over"};
    static constexpr Type OUT{"ButtonEvent.out"};

    ButtonEvent(Type type, std::string buttonName) : Event(type), name(std::move(buttonName)) {}

    /// The button's instance name.
    std::string name;
};

} // namespace game
