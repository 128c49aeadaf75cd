/*
 * Wraps the referral extension so that a missing bridge or a failed call turns into a fixed
 * answer. run starts the extension and then two transmitters, which come back to the getters here
 * for the device, package, tag and referral fields. The logging switch and the entries are shared
 * through the singleton, and the transmitters write to that log too.
 */
#include "host/services/ReferralExtension.h"

#include "host/bridges/Bridge.h"
#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "host/services/ReferralTransmitter.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"com.vzl.extensions.referral", "SampleExtension"};

std::optional<std::string> ask(std::string_view function, const char* withoutBridge, const char* onFailure)
{
    // No bridge gives withoutBridge, a failed call gives onFailure, and otherwise the result is
    // the answer's text, which may be absent.
    return BRIDGE.present() ? BRIDGE.tryCall(function).value_or(onFailure).text() : withoutBridge;
}

} // namespace

void ReferralExtension::run(const std::string& context)
{
    if (!BRIDGE.present())
        return;
    // Comes first, because the transmitters may query the extension as soon as they run.
    init();
    wrapper().own<ReferralTransmitter>("vzl", context, QFGameDataAPI::url("api/logInstall"), "true").run();

    const std::string partner = serviceUrl("installPartnerUrl", "web_services/google_play_notification.php");
    wrapper().own<ReferralTransmitter>("appebee", context, partner, "", "appebee").run();
}

void ReferralExtension::init()
{
    BRIDGE.tryCall("init");
}

std::optional<std::string> ReferralExtension::getReferralTag()
{
    return ask("getReferralTag", "", "unknown(2)");
}

std::optional<rt::Value::Object> ReferralExtension::getReferral()
{
    if (!BRIDGE.present())
        return std::nullopt;
    const rt::Value answer = BRIDGE.tryCall("getReferral").value_or(nullptr);
    const auto* namesAndValues = answer.as<rt::Value::List>();
    // An answer that is no list, a failed call included, becomes a single field, which the
    // transmitter sends on as ref_transmitted.
    if (!namesAndValues)
        return rt::Value::Object{{"transmitted", "false"}};

    rt::Value::Object referral;
    // The list alternates names and values. With five entries the pairs at 0 and 2 are read and
    // the unpaired fifth is dropped; a repeated name keeps its last value.
    for (std::size_t i = 0; i + 1 < namesAndValues->size(); i += 2)
        referral[(*namesAndValues)[i].toString()] = (*namesAndValues)[i + 1];
    return referral;
}

std::string ReferralExtension::getDeviceID()
{
    return rt::orNull(ask("getDeviceID", "x0000000-00000000", "x100000-00000000"));
}

std::string ReferralExtension::getPackageName()
{
    return rt::orNull(ask("getPackageName", "unknown(1)", "unknown(2)"));
}

void ReferralExtension::setLoggingEnabled(bool enabled)
{
    self().logging_ = enabled;
    BRIDGE.tryCall("setLogging", {enabled});
}

void ReferralExtension::log(std::initializer_list<std::string_view> parts)
{
    if (self().logging_)
        self().log_.push_back(rt::join(parts, " "));
}

std::string ReferralExtension::getLog(std::size_t truncateTo)
{
    std::deque<std::string>& entries = self().log_;
    // Entries leave the log only here, the oldest first; a limit of 0 empties it.
    while (entries.size() > truncateTo)
        entries.pop_front();
    return rt::join(entries, "\n");
}

} // namespace host
