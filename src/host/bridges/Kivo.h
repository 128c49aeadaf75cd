#pragma once

#include "host/bridges/Bridge.h"

#include <string>

namespace host {

/// The publisher's device identifier. Its texts are "unknown" without the extension, empty when the call fails, and
/// absent when the answer is no text.
class Kivo
{
public:
    Kivo() = delete;

    static std::optional<std::string> getKivo() { return ask("getKivo"); }
    static std::optional<std::string> getPackageName() { return ask("getPackageName"); }
    static void logcat(const rt::Value::List& values) { BRIDGE.tryCall("log", values); }

private:
    static constexpr Bridge BRIDGE{"com.vzl.kivo", "KivoExtension"};

    static std::optional<std::string> ask(std::string_view function)
    {
        return BRIDGE.present() ? BRIDGE.tryCall(function).value_or("").text() : "unknown";
    }
};

} // namespace host
