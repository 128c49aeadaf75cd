#pragma once

#include "runtime/net/Http.h"

#include <string>

namespace host {

/// The install notice for one destination. It is sent at every start until the destination has accepted it.
class ReferralTransmitter
{
public:
    /// Without `expectedResponse` any reply accepts the notice. With a `tagFilter` only installs of that tag send it.
    ReferralTransmitter(std::string destination, std::string context, std::string endpoint,
                        std::string expectedResponse = {}, std::string tagFilter = {});

    void run();

private:
    void onReply(const rt::Reply& reply) const;

    std::string destination_;
    std::string context_;
    std::string endpoint_;
    std::string expectedResponse_;
    std::string tagFilter_;
    rt::Subscription request_;
};

} // namespace host
