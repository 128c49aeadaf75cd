/*
 * Shows interstitials through the AdBuddiz SDK and asks for a backup advert when the SDK reports a
 * failure.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

class AdBudizAd final : public SdkAdapter
{
public:
    AdBudizAd() : SdkAdapter("adbudiz", {"sdk.adbuddiz"})
    {
        onNotice("didFailToShowAd", [](const rt::StatusEvent& notice) {
            textDebug("Adbuddiz Failed:" + notice.level);
            showBackupAd();
        });
        call("cacheAds");
        call("setAndroidPublisherKey", {"air." + ALSettings::applicationId()});
        registerFor(Serves::Interstitials);
    }

    // The base version is called by its qualified name; an unqualified call would run this
    // override again without end.
    void showAd(const std::string& location) override
    {
        AdNetworkBase::showAd(location);
        showOrBackUp("showAd");
    }
};

} // namespace host
