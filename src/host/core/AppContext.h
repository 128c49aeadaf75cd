#pragma once

#include "host/core/IURLHandler.h"
#include "host/core/PlatformType.h"
#include "runtime/events/Subscription.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace host {

/// The store page of another app: one row of "directLinks.xml".
struct AppPurchasePageLinks
{
    std::string packageName;
    std::string url;
};

/// Everything that differs from one app store to the next. `makeStoreContext` makes it, once for the whole run.
struct AppContext
{
    /// The `defaultDirectLink` of a store that has none.
    static constexpr char NO_LINK[] = "NA";

    std::string getPlatformName() const { return PlatformType::platformToString(platform); }

    /// The first row for exactly this package; null when there is none.
    const AppPurchasePageLinks* findDirectLink(std::string_view packageName) const
    {
        const auto found = std::ranges::find(directLinks, packageName, &AppPurchasePageLinks::packageName);
        return found == directLinks.end() ? nullptr : &*found;
    }

    int platform = PlatformType::DESKTOP;
    std::unique_ptr<IURLHandler> urlHandler;
    /// The beginning of a link to another app's store page; the app's package id completes it.
    std::string defaultDirectLink = NO_LINK;
    /// Empty until `linksLoader` has read them.
    std::vector<AppPurchasePageLinks> directLinks;
    /// Whether the more-games page and the house adverts come from the network rather than from the package.
    bool useMoreGames = true;
    std::string moreGamesBaseURL;
    std::string inGameAdURL;
    std::string localAdURL;
    /// The controller opens the test console.
    bool testing = false;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    std::optional<std::string> developer;
    /// How far down centred content stands.
    int yOffset = 0;
    rt::Subscription linksLoader;
};

} // namespace host
