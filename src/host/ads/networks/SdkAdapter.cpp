/*
 * Turns SDK calls that throw into results that an adapter can act on. A plain call lets the
 * failure through, while tryCall catches and logs it, and the helpers that ask, show or play build
 * on tryCall. Subscriptions to notices are kept in listeners_.
 */
#include "host/ads/networks/SdkAdapter.h"

#include "host/core/FailureGuard.h"

namespace host {

rt::Value SdkAdapter::call(std::string_view function, const Arguments& arguments) const
{
    return sdk_.call(function, arguments);
}

std::optional<rt::Value> SdkAdapter::tryCall(std::string_view function, const Arguments& arguments) const
{
    // This stays empty only if the call throws; an SDK that answers null still fills it.
    std::optional<rt::Value> answer;
    if (const auto failure = failureOf([&] { answer = call(function, arguments); }))
        textDebug(networkName + " failed in " + std::string(function) + ": " + *failure);
    return answer;
}

bool SdkAdapter::ask(std::string_view function, const Arguments& arguments) const
{
    return tryCall(function, arguments).value_or(false).isTrue();
}

void SdkAdapter::showOrBackUp(std::string_view function, const Arguments& arguments) const
{
    // The test is whether the call went through, not what it answered: an SDK that answers false
    // brings no backup here.
    if (!tryCall(function, arguments))
        showBackupAd();
}

void SdkAdapter::playOrFail(std::string_view function, const Arguments& arguments) const
{
    if (!tryCall(function, arguments))
        videoFail();
}

void SdkAdapter::onEveryNotice(rt::Callback<void(const rt::StatusEvent&)> listener)
{
    listeners_ += sdk_.addEventListener(rt::StatusEvent::STATUS, std::move(listener));
}

void SdkAdapter::logNotices(const std::string& prefix, std::initializer_list<std::string_view> codes)
{
    // Each listener holds its own copy of the prefix, since it outlives this call.
    for (const std::string_view code : codes)
        onNotice(code, [prefix](const rt::StatusEvent& notice) { textDebug(prefix + notice.code); });
}

} // namespace host
