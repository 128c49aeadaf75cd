#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/events/Event.h"

namespace rt {

/// An event of the mouse or a finger. All but the two that concern a whole subtree bubble.
class PointerEvent : public Event
{
public:
    static constexpr EventType<PointerEvent> DOWN{"pointerDown"};
    /// Goes to what is under the pointer, or to the stage when the release comes outside the window.
    static constexpr EventType<PointerEvent> UP{"pointerUp"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    /// A press and a release on the same target.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> WHEEL{"wheel"};
    /// The pointer has entered, or left, a node with everything in it.
    static constexpr EventType<PointerEvent> OVER{"pointerOver"};
    static constexpr EventType<PointerEvent> OUT{"pointerOut"};

    PointerEvent(std::string_view type, Point position)
        : Event(type, type != OVER.name && type != OUT.name), stagePosition(position)
    {
    }

    Point stagePosition;
    /// Notches that the wheel was turned away from the user.
    double wheelSteps = 0;
};

enum class Key {
    Other = 0,
    Backspace,
    Delete,
    Enter,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Back = 0x1000016
};

/// Goes to the node with the focus, bubbles, and then reaches the application.
class KeyEvent : public Event
{
public:
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};

    explicit KeyEvent(Key pressed, std::string typed = {}) : Event(DOWN, true), key(pressed), text(std::move(typed)) {}

    Key key;
    /// What the key types, if anything.
    std::string text;
};

} // namespace rt
