#pragma once

#include "runtime/data/Json.h"
#include "support/AppHarness.h"

#include <gmock/gmock.h>

namespace test {

/// The base of tests of the host: the application, with the test game in the place of the real one.
class HostTest : public testing::Test, public AppHarness
{
protected:
    HostTest() { useTestGame(); }

    /// Gives the device one more extension. `functions` is the JSON object of docs/devices.md.
    void addExtension(const std::string& id, const std::string& functions = R"({"*": {}})")
    {
        device.describe(R"({"extensions": {")" + id + R"(": {"functions": )" + functions + "}}}");
    }

    /// The calls to an extension, each as its function followed by its arguments in JSON.
    Lines callLines(std::string_view extension) const
    {
        Lines lines;
        for (const rt::SimulatedDevice::Call& call : callsTo(extension))
            lines.push_back(call.function + rt::toJson(call.arguments));
        return lines;
    }
};

} // namespace test
