/*
 * Hands links to the desktop, lists the network interfaces and ends the program, all through Qt's
 * own services.
 */
#pragma once

#include "runtime/device/System.h"

namespace desktop {

class QtSystem final : public rt::System
{
public:
    void openUrl(const std::string& url) override;
    std::vector<rt::NetworkInterface> networkInterfaces() override;
    void quit(int status) override;
};

} // namespace desktop
