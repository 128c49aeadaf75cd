/*
 * Starts the connector's extension, listens to its status reports and passes each on to the target
 * as a `PallixEvent`.
 */
#include "host/ads/connector/Pallix.h"

#include "host/core/WrapperSlots.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"com.vzl.airconnector"};

} // namespace

OnlyPallix::OnlyPallix()
{
    // Bases are constructed in the order of their declaration, so this runs before the new
    // object's own `Singleton` part and finds only an earlier instance.
    if (rt::Singleton<Pallix>::getInstance())
        throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
}

Pallix::Pallix()
{
    call("initialize");
    if (rt::Extension* connector = BRIDGE.open()) {
        statusEvents_ = connector->addEventListener(rt::StatusEvent::STATUS,
                                                    [this](rt::StatusEvent& event) { handleStatusEvent(event); });
    }
}

Pallix& Pallix::getInstance()
{
    return wrapper().ensure<Pallix>();
}

rt::Value Pallix::call(std::string_view function, const rt::Value::List& arguments)
{
    // From this null value come the absent texts and false flags.
    return BRIDGE.tryCall(function, arguments).value_or(nullptr);
}

void Pallix::handleStatusEvent(const rt::StatusEvent& event) const
{
    if (target_)
        target_->dispatchEvent(PallixEvent(event.code, event.level));
}

} // namespace host
