#pragma once

#include <optional>
#include <string>

namespace host {

/// Asks the maker's notification extension to poll channels. How and when it does so is the extension's own affair.
class QFNotifyExtension
{
public:
    /// The first to find the extension starts it.
    QFNotifyExtension();

    /// Throws when the channel has other characters than letters, digits and "_", or the extension is missing or fails.
    void checkPollService(const std::string& channel, const std::optional<std::string>& context) const;
};

} // namespace host
