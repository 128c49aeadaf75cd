/*
 * Posts what is known about the install to one destination and remembers its acceptance in the
 * local store. run stops early when the store already holds that acceptance or the tag does not
 * fit; otherwise it gathers the fields from ReferralExtension and sends them. onReply records the
 * acceptance, and until that has happened a later run tries again.
 */
#include "host/services/ReferralTransmitter.h"

#include "host/services/ReferralExtension.h"
#include "runtime/net/Url.h"
#include "runtime/storage/LocalStore.h"

namespace host {

namespace {

/// Holds true under the name of each destination that has accepted its notice.
rt::LocalStore& acceptances()
{
    return rt::localStores().open(".vzltrans");
}

} // namespace

ReferralTransmitter::ReferralTransmitter(std::string destination, std::string context, std::string endpoint,
                                         std::string expectedResponse, std::string tagFilter)
    : destination_(std::move(destination)), context_(std::move(context)), endpoint_(std::move(endpoint)),
      expectedResponse_(std::move(expectedResponse)), tagFilter_(std::move(tagFilter))
{
}

void ReferralTransmitter::run()
{
    ReferralExtension::log({"Running transmitter for", destination_});
    if (acceptances().get(destination_).isTrue()) {
        ReferralExtension::log({"Already transmitted succesfully"});
        return;
    }

    const std::string deviceId = ReferralExtension::getDeviceID();
    const std::string packageName = ReferralExtension::getPackageName();
    const rt::Value::Object referral = ReferralExtension::getReferral().value_or(rt::Value::Object());
    std::string tag = ReferralExtension::getReferralTag().value_or("");
    if (tag == "null")
        tag.clear();
    // Nothing is stored on a mismatch, so the next run compares again. A tag of "null" has become
    // empty by now and fits no filter.
    if (!tagFilter_.empty() && tag != tagFilter_) {
        ReferralExtension::log({"Referral tag mismatch:", tag, "vs", tagFilter_, "for", destination_});
        return;
    }

    const auto raw = referral.find("raw_referrer");
    // A tag "a&b" becomes "a%26b" in the loop below and "a%2526b" in the encoded body.
    rt::Fields form{{"package_name", packageName},
                    {"device_id", deviceId},
                    {"referral_tag", tag},
                    {"referral_data", raw == referral.end() ? "" : raw->second.toString()},
                    {"context", context_}};
    // The destinations decode these five twice.
    for (auto& [name, value] : form)
        value = rt::percentEncode(value);
    // Added after that loop, so these are encoded only once. raw_referrer travels both ways, as
    // referral_data and as ref_raw_referrer.
    for (const auto& [name, value] : referral)
        form.emplace_back("ref_" + name, value.toString());

    request_ =
        rt::http().send({.url = endpoint_, .method = rt::HttpRequest::Method::Post, .body = rt::encodeFields(form)},
                        [this](const rt::Reply& reply) { onReply(reply); });
}

void ReferralTransmitter::onReply(const rt::Reply& reply) const
{
    if (!reply.ok())
        return;
    // The whole body has to match: where "true" is expected, "true" with a line break after it is
    // turned down and nothing is stored.
    if (!expectedResponse_.empty() && reply.body != expectedResponse_) {
        ReferralExtension::log({"Bad return from server for", destination_});
        return;
    }
    ReferralExtension::log({"Succesful storage for", destination_});
    // The key is the destination name that run looks up, so renaming a destination sends its
    // notice again.
    acceptances().set(destination_, true);
    acceptances().flush();
}

} // namespace host
