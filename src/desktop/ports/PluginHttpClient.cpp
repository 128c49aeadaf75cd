#include "desktop/ports/PluginHttpClient.h"

#include "desktop/ports/Plugin.h"
#include "runtime/base/Console.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

namespace desktop {

PluginHttpClient::~PluginHttpClient() = default;

rt::Subscription PluginHttpClient::send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                                        rt::ProgressHandler onProgress)
{
    // What is no web address fails as the client would fail it, without loading it: a build without servers asks for
    // paths joined to empty settings.
    if (!client_ && !rt::isWebAddress(request.url))
        return failSoon(std::move(onReply), "not a web address");
    if (!client_ && failure_.empty()) {
        try {
            const auto create = reinterpret_cast<decltype(&mirebloomCreateHttpClient)>(
                pluginEntry(folder_ / "libmirebloom-http.so", "mirebloomCreateHttpClient"));
            client_.reset(create());
        } catch (const std::runtime_error& error) {
            failure_ = "HTTP cannot start: " + std::string(error.what());
            rt::reportError(failure_);
        }
    }
    if (client_)
        return client_->send(request, std::move(onReply), std::move(onProgress));
    return failSoon(std::move(onReply), failure_);
}

/// Never inside the call, as the port promises.
rt::Subscription PluginHttpClient::failSoon(rt::ReplyHandler onReply, std::string reason)
{
    return rt::scheduler().after(rt::Milliseconds(0), [onReply = std::move(onReply), reason = std::move(reason)] {
        onReply.callGuarded({.error = reason});
    });
}

} // namespace desktop
