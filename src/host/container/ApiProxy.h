#pragma once

#include "protocol/GameApiClass.h"

namespace host {

/// The host's handle on the API class of the loaded game. The game may quit inside any of these calls, which destroys
/// the proxy, so none touches it afterwards.
class ApiProxy
{
public:
    ApiProxy(protocol::GameApiClass& api, protocol::CommandCallback apiCallback)
        : apiClass(api), apiCallback_(std::move(apiCallback))
    {
    }

    void tellGameAPIReady() { apiClass.__containerReady(apiCallback_); }
    void notifyGame(const std::string& event) { apiClass.__onContainerMessage(event, {0}); }
    void dispose() { apiClass.__dispose(); }

    protocol::GameApiClass& apiClass;

private:
    protocol::CommandCallback apiCallback_;
};

} // namespace host
