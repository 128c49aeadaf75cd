/*
 * Runs two zones of rewarded video from loading to result. The constructor fills in defaults and
 * registers; init then reads the settings, hooks up the listeners and starts the SDK. The
 * "started" notice loads the zones that supportMode_ names, and later notices set a zone's ready
 * and confirmed flags. The availability check also picks the zone that the next showRewardedVideo
 * plays, so it must come first. When a video closes, the game is told the result and the zone
 * loads again.
 */
#include "host/ads/networks/MediaBrixAd.h"

#include "host/core/ServiceSettings.h"
#include "host/services/TrackingManager.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"
#include "runtime/device/Application.h"

namespace host {

namespace {

constexpr char BOTH[] = "both";

void log(const std::string& line)
{
    textDebug("MediaBrix :" + line);
}

std::optional<std::string> subSetting(std::string_view name)
{
    return ALSettings::getSubSetting("mbr", name);
}

// Gives the second text when the first is missing or empty; the result may itself be missing or
// empty.
std::optional<std::string> unlessEmpty(std::optional<std::string> text, const std::optional<std::string>& otherwise)
{
    return text && !text->empty() ? text : otherwise;
}

} // namespace

MediaBrixAd::MediaBrixAd()
    : SdkAdapter("mediabrix", {"sdk.mediabrix"}),
      rewards_{
          .id = "Android_Rewards",
          .mode = "rewards",
          .loadingEvent = "loadingRewardAd-",
          .readyEvent = "rewardVideoReady-",
          .showingEvent = "showingRewardVideo-",
          .successEvent = "rewardSuccess-",
          .declinedEvent = "rewardDeclined-",
          .title = "Level Complete!",
          .offer = "Unlock Next Level For Free!",
      },
      rescue_{
          .id = "Android_Rescue",
          .mode = "rescue",
          .loadingEvent = "loadingViewsRescueVideo-",
          .readyEvent = "viewAdReady-",
          .showingEvent = "showingViewsRescueVideo-",
          .successEvent = "rescueViewSuccess-",
          .declinedEvent = "rescueViewdDeclined-",
          .title = "Title",
          .offer = "Unlock to keep playing!",
      }
{
    registerFor(Serves::RewardedVideos);
}

void MediaBrixAd::init()
{
    textDebug("Creating MediaBrix Ad Manager.");
    const Text appID = readSettings();
    // Listening comes before the SDK is started, so that an early "started" notice is heard.
    listen();
    call("initialize", {serviceSetting("mediaBrixManifestUrl"), appID});
}

MediaBrixAd::Text MediaBrixAd::readSettings()
{
    // Without the sub-setting appID, the whole setting mbr is the app id, and the mode and texts
    // keep their defaults.
    if (!subSetting("appID"))
        return ALSettings::getSetting("mbr");
    // From here the default mode and reward texts are replaced, even by nothing. With no mode, the
    // "started" notice loads no zone.
    supportMode_ = subSetting("mode");
    rewards_.title = subSetting("achievementText");
    rewards_.offer = subSetting("rewardText");
    // The reward texts must be read before this, as they stand in for missing ones: with an empty
    // helpTitle, the rescue title becomes that of achievementText.
    rescue_.title = unlessEmpty(subSetting("helpTitle"), rewards_.title);
    rescue_.offer = unlessEmpty(subSetting("helpText"), rewards_.offer);
    return subSetting("appID");
}

void MediaBrixAd::listen()
{
    lifecycle_ += rt::application().addEventListener(rt::Application::DEACTIVATE, [this] {
        tryCall("onPause");
        retryTimer_.stop();
    });
    lifecycle_ += rt::application().addEventListener(rt::Application::ACTIVATE, [this] {
        tryCall("onResume");
        // The wait begins again at its full length, and it serves the rewards zone only.
        if (!rewards_.ready)
            startRetryTimer();
    });
    lifecycle_ += rt::application().addEventListener(rt::Application::EXITING, [this] { tryCall("onDestroy"); });

    // The level of a callback is its zone.
    onEveryNotice([](const rt::StatusEvent& notice) { log(notice.code + " " + notice.level); });
    onNotice("started", [this] { onStarted(); });
    onZoneNotice("adReady", [this](Zone& zone) {
        zone.ready = true;
        track(zone.readyEvent);
    });
    onZoneNotice("rewardConfirmation", [](Zone& zone) { zone.confirmed = true; });
    onZoneNotice("adClosed", [this](Zone& zone) { onClosed(zone); });
    onNotice("adUnavailable", [this](const rt::StatusEvent& notice) {
        track(notice.level + "-Unavailable-");
        if (notice.level == rewards_.id)
            startRetryTimer();
    });
}

void MediaBrixAd::onZoneNotice(std::string_view code, rt::Callback<void(Zone&)> listener)
{
    onNotice(code, [this, listener](const rt::StatusEvent& notice) {
        for (Zone* zone : {&rewards_, &rescue_}) {
            if (notice.level == zone->id)
                listener(*zone);
        }
    });
}

void MediaBrixAd::onStarted()
{
    track("loadingRewardAd-");
    for (const Zone* zone : {&rewards_, &rescue_}) {
        if (supportMode_ == zone->mode || supportMode_ == BOTH)
            load(*zone);
    }
}

// The zone must be one of the two members and not a copy, since the rescue zone is told by its
// address: it sends its offer as achievementText, where the rewards zone sends its title.
void MediaBrixAd::load(const Zone& zone) const
{
    track(zone.loadingEvent);
    const rt::Value::Object parameters{{"title", zone.title},
                                       {"optinbuttonText", "Watch Now!"},
                                       {"enticeText", "Just watch this short video for "},
                                       {"rescueTitle", rescue_.title},
                                       {"loadingText", "Loading"},
                                       {"achievementText", &zone == &rescue_ ? zone.offer : zone.title},
                                       {"rewardText", zone.offer},
                                       {"useMBbutton", "true"}};
    tryCall("load", {zone.id, parameters});
}

void MediaBrixAd::startRetryTimer()
{
    // Repeated notices do not push back a wait that is already running.
    if (retryTimer_.running())
        return;
    retryTimer_.start(RETRY_DELAY, [this] {
        TrackingManager::trackCustomEvent("mediaBrixRecheckFromTimer");
        // A video may have become ready during the wait.
        if (!rewards_.ready)
            load(rewards_);
    });
}

bool MediaBrixAd::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                           const std::string& bonusOffer, const std::string& /*bonusConfirmation*/)
{
    // With supportMode_ "both", no type gives "rewards", "help" gives "rescue" and "achievement"
    // gives "rewards". A type that is none of these, nor "both", is kept as it stands, and counts
    // as unsupported unless it equals a zone's mode.
    currentMode_ = videoType == NO_TEXT ? supportMode_ : videoType;
    if (videoType == "help")
        currentMode_ = rescue_.mode;
    else if (videoType == "achievement" || currentMode_ == BOTH)
        currentMode_ = rewards_.mode;

    // These reach the SDK with the zone's next load.
    if (videoTitle != NO_TEXT)
        rewards_.title = videoTitle;
    // Only the rewards zone takes new texts; the rescue zone holds its own copies from the
    // settings and does not follow.
    if (bonusOffer != NO_TEXT)
        rewards_.offer = bonusOffer;

    if (const Zone* zone = currentZone())
        return zone->ready;
    TrackingManager::trackCustomEvent("rewardStats-mediabrix-fail-unsupported-type: " + rt::orNull(currentMode_));
    return false;
}

MediaBrixAd::Zone* MediaBrixAd::currentZone()
{
    if (currentMode_ == rewards_.mode)
        return &rewards_;
    return currentMode_ == rescue_.mode ? &rescue_ : nullptr;
}

void MediaBrixAd::showRewardedVideo()
{
    if (Zone* zone = currentZone(); zone && zone->ready) {
        track(zone->showingEvent);
        // Both flags are cleared before the call, so that a confirmation left from an earlier
        // video cannot count for this one.
        zone->ready = zone->confirmed = false;
        if (tryCall("show", {zone->id}))
            return;
        // The zone was marked as not ready above, so after a failed call it is loaded again before
        // the failure is reported.
        load(*zone);
    } else {
        log("Is Not Ready");
    }
    notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
}

void MediaBrixAd::onClosed(Zone& zone)
{
    // The reward counts only if its confirmation came before the close. Clearing the flag keeps it
    // from the zone's next video.
    if (std::exchange(zone.confirmed, false)) {
        notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
        track(zone.successEvent);
        load(zone);
    } else {
        track(zone.declinedEvent);
        load(zone);
        notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    }
}

} // namespace host
