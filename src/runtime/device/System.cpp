/*
 * Checks the scheme of a link before the system gets it; a refused link is reported and answered
 * with false.
 */
#include "runtime/device/System.h"

#include "runtime/base/Console.h"
#include "runtime/base/Text.h"

namespace rt {
namespace {

/// In small letters; empty when the link has none.
std::string schemeOf(std::string_view url)
{
    const std::string link = toLower(url);
    const std::size_t end = link.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    const bool wellFormed = end != std::string::npos && link[end] == ':' && link[0] >= 'a' && link[0] <= 'z';
    return wellFormed ? link.substr(0, end) : std::string();
}

} // namespace

bool openLink(const std::string& url)
{
    const std::string scheme = schemeOf(url);
    if (scheme.empty() || scheme == "file") {
        reportError("The link \"" + url +
                    "\" is not opened: " + (scheme.empty() ? "it has no scheme" : "it leads to a local file"));
        return false;
    }
    system().openUrl(url);
    return true;
}

} // namespace rt
