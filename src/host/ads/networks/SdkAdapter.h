#pragma once

#include "host/ads/AdNetworkBase.h"
#include "host/bridges/Bridge.h"
#include "host/core/ALSettings.h"

namespace host {

/// An adapter whose network has an SDK on the device. A call that fails while the adapter is made ends its making; one
/// that fails later counts as the network's "no", so that neither the game nor the mediation is held up by it.
class SdkAdapter : public AdNetworkBase
{
protected:
    using Arguments = rt::Value::List;

    /// Throws when the device lacks the SDK.
    SdkAdapter(std::string name, const Bridge& sdk) : AdNetworkBase(std::move(name)), sdk_(sdk.require()) {}

    /// For the set-up: a failure is thrown.
    rt::Value call(std::string_view function, const Arguments& arguments = {}) const;
    /// A failure is logged, and gives nothing.
    std::optional<rt::Value> tryCall(std::string_view function, const Arguments& arguments = {}) const;
    /// Whether the SDK answers true.
    bool ask(std::string_view function, const Arguments& arguments = {}) const;
    /// Asks for an interstitial, and for a backup if the call fails.
    void showOrBackUp(std::string_view function, const Arguments& arguments = {}) const;
    /// Asks for a rewarded video, and reports its failure if the call fails.
    void playOrFail(std::string_view function, const Arguments& arguments = {}) const;

    /// Hears the SDK's notices of one code for as long as the adapter lives.
    template <class Listener>
    void onNotice(std::string_view code, Listener listener)
    {
        listeners_ += sdk_.onStatus(code, std::move(listener));
    }
    void onEveryNotice(rt::Callback<void(const rt::StatusEvent&)> listener);
    /// Notices that only go to the debug log, each as `prefix` and its code.
    void logNotices(const std::string& prefix, std::initializer_list<std::string_view> codes);

private:
    rt::Extension& sdk_;
    rt::Subscriptions listeners_;
};

} // namespace host
