#pragma once

#include "runtime/data/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

/// Something that an extension reports by itself.
class StatusEvent : public Event
{
public:
    static constexpr EventType<StatusEvent> STATUS{"status"};

    StatusEvent(std::string what, std::string detail, Value fields = {})
        : Event(STATUS), code(std::move(what)), level(std::move(detail)), data(std::move(fields))
    {
    }

    /// What happened.
    std::string code;
    /// The one text that a plain extension sends with it.
    std::string level;
    /// The named fields of an SDK's event.
    Value data;
};

/// A native extension, a vendor's SDK or a service of the device.
class Extension : public EventDispatcher
{
public:
    /// Throws `std::runtime_error` when the extension has no such function or the function fails.
    virtual Value call(std::string_view function, const Value::List& arguments = {}) = 0;

    /// Hears the status events of one code. `listener` takes a `const StatusEvent&`, or nothing.
    template <class Listener>
    Subscription onStatus(std::string_view code, Listener listener)
    {
        return addEventListener(StatusEvent::STATUS,
                                [code = std::string(code), listener = std::move(listener)](StatusEvent& event) mutable {
                                    if (event.code != code)
                                        return;
                                    if constexpr (std::is_invocable_v<Listener&>)
                                        listener();
                                    else
                                        listener(event);
                                });
    }
};

/// Port: the one way to everything native. A port to a phone replaces this class.
class NativeBridge
{
public:
    virtual ~NativeBridge() = default;

    /// Null when the device has no such extension. The extension lives as long as the application.
    virtual Extension* open(std::string_view id, std::string_view contextType = {}) = 0;
    /// For the runtime: the application has ended, and with it every extension and its listeners.
    virtual void closeAll() = 0;
};

NativeBridge& nativeBridge();

} // namespace rt
