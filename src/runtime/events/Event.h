#pragma once

#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;

/// An event's name, together with the class that its listeners are given.
template <class E>
struct EventType
{
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

class Event
{
public:
    enum class Phase { Capturing = 1, AtTarget, Bubbling };

    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    virtual ~Event();

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    Phase phase() const { return phase_; }
    /// What the event was sent to.
    EventDispatcher* target() const { return target_; }

    /// The listeners of the present object still hear the event; no other object does.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    bool isStopped() const { return stopped_; }

    /// Asks the sender to leave out what it would do next.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    Phase phase_ = Phase::AtTarget;
    EventDispatcher* target_ = nullptr;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
};

} // namespace rt
