/*
 * Answers whether an app is installed from a list that is read from the device once and then kept,
 * with the host's own list standing in when that read fails or brings nothing.
 */
#include "host/container/PackageCache.h"

#include "host/bridges/WrapperTools.h"
#include "host/core/FailureGuard.h"
#include "host/core/ServiceSettings.h"

#include <algorithm>

namespace host {

namespace {

bool holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// One of the publisher's games went out under a misspelled id, while other games look for the right one.
void addAlias(std::vector<std::string>& ids)
{
    const std::string misspelled = serviceSetting("misspelledPackageId");
    if (!misspelled.empty() && holds(ids, misspelled))
        ids.push_back(serviceSetting("correctedPackageId"));
}

} // namespace

bool PackageCache::isPackageInstalled(const std::string& gameId)
{
    textDebug("Looking for package:" + gameId);
    const std::vector<std::string>& ids = packages();
    const bool found = holds(ids, gameId) || holds(ids, "air." + gameId);
    textDebug(found ? "found it" : "not found");
    return found;
}

const std::vector<std::string>& PackageCache::packages()
{
    // The flag is cleared before the read, so a failed read is not repeated at every question,
    // only after `refresh`.
    if (!std::exchange(checkForPackages_, false))
        return lastReadFailed_ ? internalPackageIds_ : installedPackages_;

    // A failing read never reaches the assignment below, so without this the previous list would
    // pass for a new one.
    installedPackages_.clear();
    lastReadFailed_ =
        failureOf([this] { installedPackages_ = WrapperTools::getInstalledPackageIDs().value(); }).has_value();
    if (installedPackages_.empty()) {
        textDebug("error getting package");
        return internalPackageIds_;
    }
    // Done once per read, on the fresh list, so the extra id does not pile up.
    addAlias(installedPackages_);
    return installedPackages_;
}

} // namespace host
