#pragma once

#include "host/bridges/Bridge.h"

#include <string_view>

namespace host {

/// Calls into the operating system. A missing extension and a failed call are both ignored.
class AndroidOS
{
public:
    AndroidOS() = delete;

    static void launchViewIntent(std::string_view url) { BRIDGE.tryCall("launchViewIntent", {url}); }
    static void logDebug(std::string_view text) { BRIDGE.tryCall("logDebug", {text}); }
    static void logError(std::string_view text) { BRIDGE.tryCall("logError", {text}); }
    static void makeToast(std::string_view text) { BRIDGE.tryCall("makeToast", {text}); }

private:
    static constexpr Bridge BRIDGE{"com.quillfengames.android", "OSExtension"};
};

} // namespace host
