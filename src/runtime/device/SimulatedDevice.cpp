/*
 * Plays the native side of a device from a JSON description: `describe` fills a table of outcomes,
 * `open` hands out one object per extension id, and a call on it takes the next outcome from that
 * table. The outcomes left belong to the device, so an extension opened again after `closeAll`
 * goes on where the last one stopped.
 */
#include "runtime/device/SimulatedDevice.h"

#include "runtime/base/Console.h"
#include "runtime/device/Application.h"
#include "runtime/time/Scheduler.h"

namespace rt {

/// An extension as one application has opened it. What it does is in the device's description, which lasts longer.
class SimulatedDevice::SimulatedExtension final : public Extension
{
public:
    SimulatedExtension(SimulatedDevice& device, std::string id) : device_(device), id_(std::move(id)) {}

    Value call(std::string_view function, const Value::List& arguments) override
    {
        // The arguments can be keys, so they are never printed.
        print("device: " + id_ + " " + std::string(function));
        device_.observer_({id_, std::string(function), arguments});

        // A copy, so a listener that calls the same function again from within `send` cannot
        // disturb the events being walked here.
        const DescribedOutcome outcome = takeOutcome(function);
        for (const DescribedEvent& event : outcome.events) {
            if (event.delay)
                comingEvents_ += scheduler().after(*event.delay, [this, event] { send(event); });
            else
                send(event);
        }
        // By now the immediate events are sent and the delayed ones scheduled, so a failing call
        // still reports them.
        if (outcome.failure)
            throw std::runtime_error(*outcome.failure);
        return outcome.answer;
    }

private:
    DescribedOutcome takeOutcome(std::string_view function)
    {
        auto& functions = device_.description_.at(id_).functions;
        auto found = functions.find(function);
        // A function described by its own name wins; all others share the one queue of "*".
        if (found == functions.end())
            found = functions.find("*");
        if (found == functions.end())
            throw std::runtime_error(id_ + " has no function " + std::string(function));

        auto& outcomes = found->second;
        DescribedOutcome outcome = outcomes.front();
        // The last outcome stays and answers all later calls: A and B in the queue give A, B, B,
        // B. This also keeps `front` valid.
        if (outcomes.size() > 1)
            outcomes.pop_front();
        return outcome;
    }

    void send(const DescribedEvent& event)
    {
        if (event.invocation)
            application().dispatchEvent(InvokeEvent(*event.invocation));
        else
            dispatchEvent(StatusEvent(event.code, event.level, event.data));
    }

    SimulatedDevice& device_;
    std::string id_;
    Subscriptions comingEvents_;
};

// Defined here, where `SimulatedExtension` is complete, because destroying the map of `unique_ptr`
// needs the whole type.
SimulatedDevice::SimulatedDevice() = default;
SimulatedDevice::~SimulatedDevice() = default;

void SimulatedDevice::describe(std::string_view json)
{
    for (auto& [id, added] : parseDeviceDescription(json)) {
        DescribedExtension& extension = description_[id];
        if (added.contextType)
            extension.contextType = added.contextType;
        for (auto& [name, outcomes] : added.functions)
            extension.functions[name] = std::move(outcomes);
    }
}

Extension* SimulatedDevice::open(std::string_view id, std::string_view contextType)
{
    const auto described = description_.find(id);
    if (described == description_.end())
        return nullptr;
    // Checked at each call, even when the extension is already open.
    if (const auto& required = described->second.contextType; required && *required != contextType)
        return nullptr;

    auto& extension = opened_[described->first];
    if (!extension)
        extension = std::make_unique<SimulatedExtension>(*this, described->first);
    return extension.get();
}

void SimulatedDevice::closeAll()
{
    opened_.clear();
}

void SimulatedDevice::raise(std::string_view extension, StatusEvent event)
{
    // An extension that is described but not open has no listeners yet, so its event is dropped
    // without an error.
    if (!description_.contains(extension))
        throw std::runtime_error("the device has no extension " + std::string(extension));
    if (const auto found = opened_.find(extension); found != opened_.end())
        found->second->dispatchEvent(event);
}

} // namespace rt
