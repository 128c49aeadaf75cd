#pragma once

#include <string>
#include <vector>

namespace host {

/// Knows which apps are installed. Asking the device is slow, so its answer is kept until `refresh`.
class PackageCache
{
public:
    /// Under this id, or under this id with "air." in front.
    bool isPackageInstalled(const std::string& gameId);
    /// Adds to the host's own list, which stands in for the device's when there is none.
    void addFakePackageId(std::string packageId) { internalPackageIds_.push_back(std::move(packageId)); }
    /// The next question reads the device's list again.
    void refresh() { checkForPackages_ = true; }

private:
    const std::vector<std::string>& packages();

    bool checkForPackages_ = true;
    bool lastReadFailed_ = false;
    std::vector<std::string> installedPackages_;
    std::vector<std::string> internalPackageIds_{"empty"};
};

} // namespace host
