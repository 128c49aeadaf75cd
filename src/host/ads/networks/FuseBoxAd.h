#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// It asks whether there is an advert, and shows it when the answer comes. A "no" comes twice, as that answer and as a
/// status notice, and must lead to one backup.
class FuseBoxAd final : public SdkAdapter
{
public:
    FuseBoxAd();

    void showAd(const std::string& location) override;

private:
    void onAvailability(bool available, double error);
    void checkForBackup();

    bool isReady_ = false;
    bool adRequested_ = false;
    bool awaitingAnswer_ = false;
};

} // namespace host
