#include "runtime/net/Url.h"

#include "runtime/base/Text.h"

namespace rt {
namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

} // namespace

bool isWebAddress(std::string_view address)
{
    const std::string lowered = toLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return encoded;
}

std::string encodeFields(const Fields& fields)
{
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty())
            encoded += '&';
        encoded += percentEncode(name) + '=' + percentEncode(value);
    }
    return encoded;
}

} // namespace rt
