/*
 * Drives a simulated device that is described in JSON: extensions, their functions, and the
 * outcomes and events that calls give. A description has to come before the extension is opened,
 * since open gives nothing for one that is not described. Delayed events wait for advance, and
 * heard collects what arrives.
 */
#include "runtime/device/Application.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace testing;

struct SimulatedDevice : Test, test::RuntimeHarness
{
    SimulatedDevice() { startRuntime(); }

    static std::string withFunctions(const std::string& functions)
    {
        return R"({"extensions": {"sdk": {"functions": {)" + functions + "}}}}";
    }

    /// Describes them, and listens to the extension for as long as the application runs.
    rt::Extension& openWith(const std::string& functions)
    {
        device.describe(withFunctions(functions));
        rt::Extension& extension = *rt::nativeBridge().open("sdk");
        const auto listener = [this](const rt::StatusEvent& event) {
            heard.push_back(event.code + " " + event.level + " " + event.data.toString());
        };
        extension.addEventListener(rt::StatusEvent::STATUS, listener).detach();
        return extension;
    }

    std::vector<std::string> heard;
};

TEST_F(SimulatedDevice, OpensOnlyWhatIsDescribedWithItsContextType)
{
    // "any" names no context type and opens with whatever is asked; "typed" insists on push, and
    // leaving the type out fails.
    device.describe(R"({"extensions": {"any": {}, "typed": {"contextType": "push"}}})");

    EXPECT_FALSE(rt::nativeBridge().open("absent"));
    EXPECT_TRUE(rt::nativeBridge().open("any", "whatever"));
    EXPECT_TRUE(rt::nativeBridge().open("typed", "push"));
    EXPECT_FALSE(rt::nativeBridge().open("typed"));
}

TEST_F(SimulatedDevice, UsesOutcomesInTurnAndLaterDescriptionsOverEarlier)
{
    // Successive calls of ready use up the list, and the last outcome then stays: a fourth call
    // still gives true.
    rt::Extension& sdk = openWith(R"("ready": [{"failure": "busy"}, {"answer": false}, {"answer": true}],
                                     "name": {"answer": "old"})");
    EXPECT_THAT([&] { sdk.call("ready"); }, ThrowsMessage<std::runtime_error>("busy"));
    EXPECT_EQ(sdk.call("ready"), false);
    EXPECT_EQ(sdk.call("ready"), true);
    EXPECT_THROW(sdk.call("other"), std::runtime_error);

    // Replaces name but keeps ready, as functions are merged one by one; the "*" answers for
    // other, which has no description of its own.
    device.describe(withFunctions(R"("name": {"answer": "new"}, "*": {"answer": 7})"));
    EXPECT_EQ(sdk.call("ready"), true);
    EXPECT_EQ(sdk.call("name"), "new");
    EXPECT_EQ(sdk.call("other"), 7);
}

TEST_F(SimulatedDevice, EventsFollowACallAtTheirTimes)
{
    // An event marked inside arrives before the call returns, one without a time needs the clock
    // to move, and done waits for the full 500 ms.
    rt::Extension& sdk = openWith(R"("show": {"events": [{"invoke": ["done"], "after": 500},
        {"code": "shown", "level": "top", "data": {"coins": 5}}, {"code": "opening", "after": "inside"}]})");
    const auto invocations = rt::application().addEventListener(
        rt::InvokeEvent::INVOKE, [this](const rt::InvokeEvent& event) { heard.push_back(event.arguments.at(0)); });

    sdk.call("show");
    // The two blanks enclose an empty level, and missing data reads as null.
    EXPECT_THAT(heard, ElementsAre("opening  null"));
    advance(499ms);
    EXPECT_THAT(heard, ElementsAre(_, R"(shown top {"coins":5})"));
    advance(1ms);
    EXPECT_THAT(heard, ElementsAre(_, _, "done"));
}

TEST_F(SimulatedDevice, PrintsACallButNotItsArguments)
{
    openWith(R"("start": {})").call("start", {"the key"});

    EXPECT_THAT(consoleLines, ElementsAre("device: sdk start"));
    EXPECT_THAT(callsTo("sdk").at(0).arguments, ElementsAre("the key"));
}

TEST_F(SimulatedDevice, TheNextApplicationInheritsNoListenerAndNoEvent)
{
    openWith(R"("load": {"events": [{"code": "loaded", "after": 100}]})").call("load");
    // The event loaded is still due in 100 ms here and has to be lost with the old application.
    // Were the old listener kept, the raised event would be heard twice.
    startRuntime();
    openWith("");

    advance(1s);
    device.raise("sdk", {"raised", "now"});

    EXPECT_THAT(heard, ElementsAre("raised now null"));
}

TEST_F(SimulatedDevice, AFaultyDescriptionSaysWhereAndChangesNothing)
{
    const std::pair<std::string, std::string> cases[] = {
        {"true", "expected an object"},
        {"[]", "the list of outcomes is empty"},
        {R"({"anwser": 1})", R"(unexpected member "anwser")"},
        {R"({"events": {}})", R"("events" must be a list)"},
        {R"({"events": [{"level": "x"}]})", "an event needs"},
        {R"({"events": [{"code": "x", "after": -1}]})", R"("after" must be)"},
    };
    // The function fine is valid and comes first, yet the fault in show must keep the whole
    // description out, so sdk cannot be opened afterwards.
    for (const auto& each : cases)
        EXPECT_THAT([&] { device.describe(withFunctions(R"("fine": {}, "show": )" + each.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("sdk: show: " + each.second)));
    EXPECT_FALSE(rt::nativeBridge().open("sdk"));
}

} // namespace
