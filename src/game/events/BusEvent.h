#pragma once

#include "runtime/data/Value.h"
#include "runtime/events/Event.h"

namespace game {

/// The shape that the game's event classes share: `E` names its types, and `Data` is what they may carry.
///
/// The shell is not tied to one game, so each class also reserves types that this one never sends.
template <class E, class Data = rt::Value>
class BusEvent : public rt::Event
{
public:
    using Type = rt::EventType<E>;

    /// `bubbles` means nothing on the bus.
    explicit BusEvent(Type type, bool bubbles = true, Data payload = {})
        : Event(type, bubbles), data(std::move(payload))
    {
    }

    E clone() const { return E(Type{type()}, bubbles(), data); }

    Data data;
};

} // namespace game
