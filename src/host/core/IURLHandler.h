#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// A link, split at its first "://".
struct SimpleURL
{
    static SimpleURL parseString(std::string_view url)
    {
        const std::size_t at = url.find("://");
        if (at == std::string_view::npos)
            return {std::nullopt, std::string(url)};
        return {std::string(url.substr(0, at)), std::string(url.substr(at + 3))};
    }

    std::string toString() const { return protocol ? *protocol + "://" + rest : rest; }

    std::optional<std::string> protocol;
    std::string rest;
};

/// Opens links in the way of one store.
class IURLHandler
{
public:
    virtual ~IURLHandler() = default;
    virtual void handleURL(const SimpleURL& url) = 0;
};

} // namespace host
