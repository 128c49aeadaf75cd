#pragma once

#include "support/HostTest.h"

namespace test {

/// The base of tests of the player services.
struct ServicesTest : HostTest
{
    void raise(std::string_view extension, const std::string& code, std::string_view json = "null")
    {
        device.raise(extension, {code, "", rt::parseJson(json)});
    }

    void report(const char* gameState) { game().call("reportGameState", {gameState}); }

    /// The device's calls since the last time, each as its function followed by its arguments. Questions are left out.
    Lines takeRequests()
    {
        Lines requests;
        for (const auto& [extension, function, arguments] : take(deviceCalls)) {
            if (function.starts_with("is") || function.starts_with("get") || function.starts_with("should"))
                continue;
            requests.push_back(function);
            for (const rt::Value& argument : arguments)
                requests.back() += " " + argument.toString();
        }
        return requests;
    }

    /// Whether the debug log, the trace or the error stream has shown `text`.
    bool disclosed(const std::string& text) const
    {
        const auto shows = testing::Contains(testing::HasSubstr(text));
        return logged(text) || testing::Value(consoleLines, shows) || testing::Value(errors, shows);
    }
};

/// Replies that no client may make anything of.
inline std::vector<LoopbackServer::Response> badReplies()
{
    return {{.body = "{}", .status = 500},
            {.body = R"({"subObjects": {}})", .cutShort = true},
            {.body = ""},
            {.body = "<html>"},
            {.body = "null"},
            {.body = "7"},
            {.body = R"([1, "two"])"},
            {.body = R"({"unexpected": 1})"},
            {.body = std::string(100000, '[') + std::string(100000, ']')}};
}

} // namespace test
