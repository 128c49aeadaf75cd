#pragma once

#include "game/events/BusEvent.h"

namespace rt {
class Node;
}

namespace game {

struct ButtonData
{
    /// The button's instance name.
    std::string name;
    rt::Node* target = nullptr;
};

/// What the pointer does to a kit button. Every listener hears every button, and acts on the names that it knows.
class ButtonEvent : public BusEvent<ButtonEvent, ButtonData>
{
public:
    using BusEvent::BusEvent;

    static constexpr Type DOWN{"ButtonEvent.down"};
    static constexpr Type OVER{"ButtonEvent.over"};
    static constexpr Type OUT{"ButtonEvent.out"};

    /// Reserved.
    static constexpr Type GET_LANGUAGE{"ButtonEvent.get language"};
};

} // namespace game
