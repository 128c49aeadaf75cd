/*
 * Builds the leading part of store links, with the server taken from the build's settings where
 * the link names one.
 */
#include "host/core/StoreLinks.h"

#include "host/core/ServiceSettings.h"

namespace host {

std::optional<std::string> StoreLink::beginning() const
{
    std::string server;
    if (!serverSetting.empty()) {
        const std::string named = serviceSetting(serverSetting);
        server = named.empty() ? publicServer : named;
        if (server.empty())
            return std::nullopt;
    }
    return std::string(scheme).append("://").append(server).append(path);
}

std::string referrerQuery(std::string_view source)
{
    return std::string("&referrer=utm_source%3D").append(source);
}

} // namespace host
