#pragma once

#include "host/ads/AdNetworkBase.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"
#include "support/HostTest.h"

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The host on the simulated phone of builds/, with an analytics service that hears every event.
class AdsTest : public HostTest
{
protected:
    /// Long enough for any advert of that phone to end.
    static constexpr auto ADVERT = 2500ms;

    AdsTest()
    {
        usePhone();
        build.description["flr"] = "key";
    }

    /// Also undoes what a test has changed of its functions.
    void usePhone() { device.describe(rt::Folder(MIREBLOOM_BUILDS).read("phone.json", rt::budget::DOWNLOAD_BYTES)); }

    /// Starts the application, and waits for the server's replies.
    void startAds(const Table& description = {})
    {
        deviceCalls.clear();
        start(description);
        settle();
        takeNotices();
    }

    /// The calls to an extension since this was last asked.
    Lines takeCalls(std::string_view extension)
    {
        const Lines lines = callLines(extension);
        std::erase_if(deviceCalls, [extension](const auto& call) { return call.extension == extension; });
        return lines;
    }

    /// The analytics events since this was last asked.
    Lines takeTracked()
    {
        Lines events;
        for (const auto& call : callsTo("sdk.flurry")) {
            if (call.function == "logEvent")
                events.push_back(call.arguments.front().toString());
        }
        takeCalls("sdk.flurry");
        return events;
    }

    void raise(std::string_view extension, std::string code, std::string level = {}, std::string_view data = "null")
    {
        device.raise(extension, {std::move(code), std::move(level), rt::parseJson(data)});
    }

    void requestAd(const std::string& location = "here") { game().call("showAdvertisement", {location}); }
    bool videoAvailable(const rt::Value::List& texts = {})
    {
        return game().call("isRewardedVideoAvailable", texts).isTrue();
    }
    void requestVideo() { game().call("requestRewardedVideo"); }

    /// Gives the game an opt-in screen of its own, which notes each time that it is shown.
    void supplyOptIn()
    {
        game().call("supplyRewardUI", {rt::Value::Function([this](const rt::Value::List& arguments) {
                        ownOptIns.push_back(rt::toJson(arguments));
                        return rt::Value();
                    })});
    }

    Lines ownOptIns;
};

} // namespace test
