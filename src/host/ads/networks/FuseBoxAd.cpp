/*
 * Shows an interstitial in two steps: showAd asks the SDK whether there is an advert, and the
 * answer, heard as a notice, shows it or leads to a backup. Two flags link the steps:
 * awaitingAnswer_ lets one answer through, and adRequested_ lets one backup through. Until the
 * session has started, a request goes straight to a backup.
 */
#include "host/ads/networks/FuseBoxAd.h"

#include "runtime/base/Text.h"

namespace host {

FuseBoxAd::FuseBoxAd() : SdkAdapter("fusebox", {"sdk.fuse"})
{
    textDebug(std::string("Fusebox created with key:") + MASKED_SECRET);

    // These two stand for the callbacks of "checkAdAvailable" and "showAd".
    onNotice("adAvailabilityChecked", [this](const rt::StatusEvent& answer) {
        // An answer that nothing waits for, such as a second one to the same request, is dropped.
        if (std::exchange(awaitingAnswer_, false))
            onAvailability(answer.data["available"].isTrue(), answer.data["error"].number().value_or(0));
    });
    onNotice("adClosed", [] { textDebug("Fusebox completed."); });

    // The misspellings are the SDK's.
    onNotice("SessionStartReceived", [this] { isReady_ = true; });
    onNotice("AdAvailabilityRequestAdNotAvialable", [this] { checkForBackup(); });
    onNotice("LOGGING", [](const rt::StatusEvent& notice) { textDebug("Fusebox log:" + notice.level); });
    logNotices("Fusebox: ", {"AppConfigurationReceived", "DidCloseInterstitial", "AdAvailabilityRequestError",
                             "AdAvailabilityRequestAdAvialable"});

    call("startSession", {ALSettings::getSetting("fus")});
    registerFor(Serves::Interstitials);
}

void FuseBoxAd::showAd(const std::string& /*location*/)
{
    if (!isReady_) {
        textDebug("Fusebox, hasn't been initialized yet. Showing backup ad.");
        showBackupAd();
        return;
    }
    // Both flags are set before the call, so an answer that comes inside it is handled too.
    adRequested_ = awaitingAnswer_ = true;
    if (!tryCall("checkAdAvailable"))
        checkForBackup();
}

void FuseBoxAd::onAvailability(bool available, double error)
{
    if (available && error == 0) {
        AdNetworkBase::showAd("fuseCallBack");
        if (tryCall("showAd", {""}))
            return;
    } else {
        textDebug("Fusebox is not available. Error:" + rt::formatNumber(error));
    }
    checkForBackup();
}

void FuseBoxAd::checkForBackup()
{
    // When a "no" comes twice, the first pass finds true, clears it and shows the backup; the
    // second finds false and only logs.
    if (std::exchange(adRequested_, false)) {
        textDebug("Fusebox, calling backup ad.");
        showBackupAd();
    } else {
        textDebug("Fusebox, An ad was not requested so we don't to a backup");
    }
}

} // namespace host
