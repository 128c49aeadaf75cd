#include "desktop/ports/PluginHttpClient.h"

#include "runtime/base/Console.h"
#include "runtime/time/Scheduler.h"

#include <dlfcn.h>

namespace desktop {
namespace {

/// The library is never closed: libcurl's threads of name resolution may outlast a request.
std::unique_ptr<rt::HttpClient> startPlugin(const std::filesystem::path& file)
{
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "mirebloomCreateHttpClient") : nullptr;
    if (!entry)
        throw std::runtime_error(dlerror());
    return std::unique_ptr<rt::HttpClient>(reinterpret_cast<decltype(&mirebloomCreateHttpClient)>(entry)());
}

} // namespace

PluginHttpClient::~PluginHttpClient() = default;

rt::Subscription PluginHttpClient::send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                                        rt::ProgressHandler onProgress)
{
    if (!client_ && failure_.empty()) {
        try {
            client_ = startPlugin(folder_ / "libmirebloom-http.so");
        } catch (const std::runtime_error& error) {
            failure_ = "HTTP cannot start: " + std::string(error.what());
            rt::reportError(failure_);
        }
    }
    if (client_)
        return client_->send(request, std::move(onReply), std::move(onProgress));
    // Never inside this call, as the port promises.
    return rt::scheduler().after(rt::Milliseconds(0),
                                 [onReply, reason = failure_] { onReply.callGuarded({.error = reason}); });
}

} // namespace desktop
