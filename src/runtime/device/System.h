#pragma once

#include <string>
#include <vector>

namespace rt {

struct NetworkInterface
{
    std::string hardwareAddress;
    bool active = false;
    bool hasParent = false;
};

/// Port: what else the operating system does for the application.
class System
{
public:
    virtual ~System() = default;

    /// Use `openLink`, which checks the link first.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::vector<NetworkInterface> networkInterfaces() = 0;
    /// Ends the event loop once the present event has been handled.
    virtual void quit(int status) = 0;
};

System& system();

/// Hands a link to the browser, the mail composer or whatever serves its scheme. A link without a scheme and a link
/// to a local file are reported and refused.
bool openLink(const std::string& url);

} // namespace rt
