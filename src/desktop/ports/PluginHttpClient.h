#pragma once

#include "runtime/net/Http.h"

#include <filesystem>
#include <memory>

namespace desktop {

/// Loads the HTTP plug-in for the first request: the libraries of HTTP and TLS would slow the start, and weigh on the
/// memory, of a program that may never go online, and what is no web address never loads it. Where the plug-in cannot
/// start, every request fails with the reason.
class PluginHttpClient final : public rt::HttpClient
{
public:
    /// `folder` holds the plug-in.
    explicit PluginHttpClient(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~PluginHttpClient() override;

    rt::Subscription send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                          rt::ProgressHandler onProgress = {}) override;

private:
    static rt::Subscription failSoon(rt::ReplyHandler onReply, std::string reason);

    std::filesystem::path folder_;
    std::unique_ptr<rt::HttpClient> client_;
    /// Why the plug-in could not start, once it has been tried.
    std::string failure_;
};

} // namespace desktop

/// What the plug-in exports. The caller owns the client.
extern "C" [[gnu::visibility("default")]] rt::HttpClient* mirebloomCreateHttpClient();
