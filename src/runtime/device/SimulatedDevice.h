#pragma once

#include "runtime/device/DeviceDescription.h"
#include "runtime/device/NativeBridge.h"

namespace rt {

/// A device described in JSON (docs/devices.md). With no extensions it is the plain desktop.
class SimulatedDevice : public NativeBridge
{
public:
    struct Call
    {
        std::string extension;
        std::string function;
        Value::List arguments;
    };

    SimulatedDevice();
    ~SimulatedDevice() override;

    /// Adds the extensions of a description. A function that is described again is replaced; the others stay.
    /// Throws `std::runtime_error`, saying what is wrong, and then changes nothing.
    void describe(std::string_view json);

    Extension* open(std::string_view id, std::string_view contextType) override;
    void closeAll() override;

    /// Tells `observer` of every call, before it is answered.
    void observe(Callback<void(const Call&)> observer) { observer_ = std::move(observer); }
    /// Makes an extension report something now. Throws `std::runtime_error` when there is no such extension.
    void raise(std::string_view extension, StatusEvent event);

private:
    class SimulatedExtension;

    DeviceDescription description_;
    std::map<std::string, std::unique_ptr<SimulatedExtension>, std::less<>> opened_;
    Callback<void(const Call&)> observer_;
};

} // namespace rt
