/*
 * Runs rewarded videos through the connector: the constructor configures it, adds the listeners
 * and then connects the dispatcher. Events keep one ready flag for each placement, and the
 * availability queries answer from these flags. A request either shows the advert at once or calls
 * the game's opt-in function, after which the game must answer through one of the opt-in methods.
 * The type, title and provider of the last query or request are shared state, so the opt-in answer
 * concerns whichever type was named last. Grant and dismissal events then tell the game the
 * outcome.
 */
#include "host/ads/connector/RewardAdManagerPallix.h"

#include "host/ads/AdStats.h"
#include "host/ads/connector/PallixAdKind.h"
#include "host/core/ALSettings.h"

#include <algorithm>

namespace host {

namespace {

constexpr auto track = TrackingManager::trackCustomEvent;
constexpr char FIRST_FILTER[] = "firstNeutral";
constexpr char SECOND_FILTER[] = "secondNeutral";

void log(const std::string& step)
{
    textDebug("RewardAdManagerPallix::" + step);
}

Pallix::Text subSetting(const std::string& name)
{
    return ALSettings::getSubSetting("vzl", name);
}

} // namespace

/// A kind of video as games name it, and what it is to the connector and in the analytics.
struct RewardAdManagerPallix::Kind
{
    /// Neutral adverts alone are told apart by their filter, and have a second placement.
    bool isNeutral() const { return placement == FIRST_NEUTRAL; }
    // For neutral adverts a missing filter becomes "firstNeutral"; for the other kinds the filter
    // passes through unchanged, even when empty.
    FilterName orFirst(const FilterName& filter) const { return isNeutral() ? filter.value_or(FIRST_FILTER) : filter; }
    // Neutral with no filter or "firstNeutral" gives FIRST_NEUTRAL, and any other name, such as
    // "secondNeutral", gives SECOND_NEUTRAL. For success and helper the filter has no effect.
    Placement placementOf(const FilterName& filter) const
    {
        return isNeutral() && orFirst(filter) != FIRST_FILTER ? SECOND_NEUTRAL : placement;
    }

    std::string_view videoType;
    const PallixAdKind& ad;
    Placement placement;
    const char* tag;
    // The analytics names after a grant and after the end can differ: a helper video gives
    // "rewardComplete-pallix-helper" but "rewardDismissed-pallix-help".
    const char* nameWhenGranted;
    const char* nameWhenOver;
};

// Listeners and lookups keep references and pointers to these entries, which is sound because the
// array is static and constant. SECOND_NEUTRAL has no entry, as it is derived from the filter.
const std::array<RewardAdManagerPallix::Kind, 3> RewardAdManagerPallix::KINDS{{
    {REWARD_VIDEO_ACHIEVEMENT, PallixAdKind::SUCCESS, SUCCESS, "success", "achieve", "achieve"},
    {REWARD_VIDEO_HELP, PallixAdKind::HELPER, HELPER, "helper", "helper", "help"},
    {REWARD_VIDEO_STANDARD, PallixAdKind::NEUTRAL, FIRST_NEUTRAL, "neutral", "standard", "standard"},
}};

// Matches the whole name exactly, so "help" finds the helper entry and "Help" finds nothing.
// Callers must check for null before use.
const RewardAdManagerPallix::Kind* RewardAdManagerPallix::findKind(std::string_view videoType)
{
    const auto found = std::ranges::find(KINDS, videoType, &Kind::videoType);
    return found == KINDS.end() ? nullptr : &*found;
}

RewardAdManagerPallix::RewardAdManagerPallix(InterstitialAdManagerPallix& interstitials)
{
    configure();

    // Stores each subscription in `listeners_`, together with those that listenTo adds.
    const auto on = [this](PallixEvent::Type type, auto handler) {
        listeners_ += events_->addEventListener(type, handler);
    };
    on(PallixEvent::PALLIX_VIRTUAL_CURRENCY_GRANTED, [this](PallixEvent& event) { onCurrency(event); });
    for (const Kind& kind : KINDS)
        listenTo(kind);
    // These handlers hold `interstitials` by reference, so it must live for as long as they can be
    // called.
    on(PallixEvent::PALLIX_INTERSTITIAL_ADS_AVAILABLE, [&] { interstitials.onInterstitialAdsAvailable(); });
    on(PallixEvent::PALLIX_INTERSTITIAL_AD_DISMISSED, [&] { interstitials.onInterstitialAdDismissed(); });
    on(PallixEvent::PALLIX_INTERSTITIAL_AD_FAILED, [&] { interstitials.onInterstitialAdFailed(); });
    // Connected last, so that every handler is in place before the dispatcher can receive an event
    // from the connector.
    connector_.setEventDispatcher(events_);
}

// Goes through the four placements in order, sets up those that are switched on, and reports the
// setup complete even if none is.
void RewardAdManagerPallix::configure()
{
    struct Row
    {
        const char* includeKey;
        /// It begins the names of the sub-settings "...Filter", "...Title" and "...Text".
        std::string prefix;
        const PallixAdKind& ad;
        // It is empty for success and helper. An empty value differs from every name, so the test
        // against SECOND_FILTER below still lets these kinds set their automatic mode.
        FilterName filterName;
    };
    const Row rows[] = {{"includeSuccess", "success", PallixAdKind::SUCCESS, std::nullopt},
                        {"includeHelper", "helper", PallixAdKind::HELPER, std::nullopt},
                        {"includeNeutral", "neutral", PallixAdKind::NEUTRAL, FIRST_FILTER},
                        {"includeSecondNeutral", "secondNeutral", PallixAdKind::NEUTRAL, SECOND_FILTER}};

    const bool useCustomUI = subSetting("customUI") == "true";
    if (useCustomUI)
        log("useCustomUI");
    for (const auto& [includeKey, prefix, ad, filterName] : rows) {
        // Only the exact text "true" includes a placement; a missing setting leaves it out.
        if (subSetting(includeKey) != "true")
            continue;
        log(includeKey);
        // For the prefix "secondNeutral" this reads "secondNeutralFilter". Without that setting no
        // filter is registered.
        if (const Pallix::Text keywords = subSetting(prefix + "Filter")) {
            log(prefix + "Filter - " + *keywords);
            (connector_.*ad.filter)(filterName, keywords);
        }
        // An automatic mode takes no filter, so texts for the second placement would replace those of the first.
        if (filterName != SECOND_FILTER)
            ad.setAutoMode(connector_, subSetting(prefix + "Title"), subSetting(prefix + "Text"), useCustomUI);
    }
    connector_.rewardedAdSetupComplete();
}

// The handlers keep a reference to `kind`, so it must be an element of KINDS and not a temporary.
void RewardAdManagerPallix::listenTo(const Kind& kind)
{
    listeners_ += events_->addEventListener(kind.ad.ready, [this, &kind](PallixEvent& e) { setReady(kind, e, true); });
    listeners_ +=
        events_->addEventListener(kind.ad.unavailable, [this, &kind](PallixEvent& e) { setReady(kind, e, false); });
    listeners_ += events_->addEventListener(kind.ad.granted, [this, &kind] {
        logAndTrack(std::string("rewardComplete-pallix-") + kind.nameWhenGranted);
        // Remembered until the next request, because the dismissal handler below reads it to
        // choose between dismissed and failed.
        rewardGranted_ = true;
        notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
    });
    listeners_ += events_->addEventListener(kind.ad.dismissed, [this, &kind] {
        logAndTrack(std::string("rewardDismissed-pallix-") + kind.nameWhenOver);
        notifyGame(rewardGranted_ ? protocol::CMD_REWARD_VIDEO_DISMISSED : protocol::CMD_REWARD_VIDEO_FAIL);
    });
    listeners_ += events_->addEventListener(kind.ad.failed, [&kind] {
        logAndTrack(std::string("rewardFail-pallix-") + kind.nameWhenOver);
        notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    });
}

// A neutral event's `param` selects the placement: "secondNeutral" changes only the second flag.
void RewardAdManagerPallix::setReady(const Kind& kind, const PallixEvent& event, bool ready)
{
    if (kind.isNeutral())
        textDebug(event.type() + "-" + event.param);
    ready_[kind.placementOf(event.param)] = ready;
}

// A `param` of "25" passes on 25. Text that does not parse as a number counts as 0, and the
// function is still called.
void RewardAdManagerPallix::onCurrency(const PallixEvent& event) const
{
    log("currencyGranted::" + event.param);
    currencyFunction_(rt::toInt(rt::parseNumber(event.param).value_or(0)));
}

// More than a query: it stores the type and title that requestRewardedVideo, which takes no
// arguments, and the opt-in use later. For neutral videos it answers for the first placement.
bool RewardAdManagerPallix::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                     const std::string&, const std::string&)
{
    textDebug("isRewardedVideoAvailable:" + videoType);
    track("isRewardedVideoAvailable-" + videoType);
    videoType_ = videoType;
    videoTitle_ = videoTitle;
    return isReady(std::nullopt);
}

bool RewardAdManagerPallix::isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filterName)
{
    const std::string asked = videoType + "-" + rt::orNull(filterName);
    textDebug("isRewardedVideoAvailableFiltered:" + asked);
    track("isRewardedVideoAvailableFiltered-" + asked);
    videoType_ = videoType;
    return isReady(filterName);
}

// An unknown type is simply not available; the null check also keeps the index valid.
bool RewardAdManagerPallix::isReady(const FilterName& filterName) const
{
    const Kind* kind = findKind(videoType_);
    return kind && ready_[kind->placementOf(filterName)];
}

// Relies on the type stored by an earlier query. If that is unknown or still empty, the call is
// tracked but nothing is requested.
void RewardAdManagerPallix::requestRewardedVideo()
{
    log("requestRewardedVideo");
    track("requestRewardedVideo-" + videoType_);
    // Cleared so that a grant from an earlier video cannot make this one's dismissal count as
    // rewarded.
    rewardGranted_ = false;
    if (const Kind* kind = findKind(videoType_))
        request(*kind, kind->orFirst(std::nullopt), std::nullopt);
}

void RewardAdManagerPallix::requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName)
{
    log("requestRewardedVideoFiltered");
    track("requestRewardedVideoFiltered-" + videoType + "-" + rt::orNull(filterName));
    videoType_ = videoType;
    rewardGranted_ = false;
    if (const Kind* kind = findKind(videoType_))
        request(*kind, kind->orFirst(filterName), kind->orFirst(filterName));
}

/// `optInFilter` is the one under which the connector is asked whether the advert brings its own opt-in.
void RewardAdManagerPallix::request(const Kind& kind, const FilterName& filterName, const FilterName& optInFilter)
{
    // Kept for trackAnswer, which runs later and has no filter to ask the connector with.
    provider_ = rt::orNull((connector_.*kind.ad.networkName)(kind.isNeutral() ? filterName : std::nullopt));
    // The game's opt-in is used only if the advert brings none of its own and the game has
    // supplied a function; otherwise the advert is shown directly.
    if ((connector_.*kind.ad.providesGUI)(optInFilter) || !showOptInFunction_) {
        show(kind, filterName);
        return;
    }
    textDebug("RewardAdManager::showCustomOptIn");
    trackRewardStep("showCustomOptIn", videoType_, rt::orNull((connector_.*kind.ad.networkName)(filterName)));
    // Nothing is shown yet. The advert follows only if the game answers with true.
    showOptInFunction_(videoType_, videoTitle_);
}

void RewardAdManagerPallix::show(const Kind& kind, const FilterName& filterName)
{
    (connector_.*kind.ad.show)(kind.tag, filterName);
    ready_[kind.placement] = false;
}

// The answer is tracked either way; a refusal shows nothing and sends the game no command from
// here.
void RewardAdManagerPallix::customOptIn(bool optIn)
{
    trackAnswer(optIn ? "customOptIn" : "customOptOut");
    if (const Kind* kind = findKind(videoType_); kind && optIn)
        show(*kind, std::nullopt);
}

// The game passes the filter again, since the request does not store it. Leaving it out for a
// neutral video means "firstNeutral".
void RewardAdManagerPallix::customOptInFiltered(bool optIn, const FilterName& filterName)
{
    trackAnswer(optIn ? "customOptInFiltered" : "customOptOut", "-" + rt::orNull(filterName));
    if (const Kind* kind = findKind(videoType_); kind && optIn)
        show(*kind, kind->orFirst(filterName));
}

// Uses the provider recorded at the request, so the answer is counted for the network that was
// named then.
void RewardAdManagerPallix::trackAnswer(const std::string& step, const std::string& detail) const
{
    textDebug("rewardStats-" + step + "-" + provider_);
    trackRewardStep(step, videoType_, provider_, detail);
}

void RewardAdManagerPallix::supplyRewardUI(ShowFunction showFunction)
{
    log("supplyRewardUI");
    showOptInFunction_ = std::move(showFunction);
}

void RewardAdManagerPallix::listenForCurrencyEvent(CurrencyFunction currencyFunction)
{
    log("listenForCurrencyEvent");
    currencyFunction_ = std::move(currencyFunction);
}

void RewardAdManagerPallix::showCurrencyOffer()
{
    log("showCurrencyOffer");
    connector_.reportAchievement("offer_wall");
}

// `placement` is a video type such as "help", not a value of the Placement enum. Neutral and
// unknown types are ignored.
void RewardAdManagerPallix::changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                                                const std::string& rewardText, bool useCustomUI,
                                                const std::string& zone)
{
    log("changeMediabrixZone - " + placement + " " + rewardTitle + " " + rewardText + " " + zone +
        (useCustomUI ? " true" : " false"));
    const Kind* kind = findKind(placement);
    if (!kind || kind->isNeutral())
        return;
    // `zone` is pasted into the JSON below without quotes, so a text value must bring its own:
    // "z1" with its quotes gives { "zone": "z1" }.
    kind->ad.setAutoMode(connector_, rewardTitle, rewardText, useCustomUI);
    (connector_.*kind->ad.setVars)("mediabrix", "{ \"zone\": " + zone + " } ");
}

void RewardAdManagerPallix::reportGameState(const std::string& state)
{
    log("reportGameState - " + state);
    connector_.enterGameScreen(state, true);
}

} // namespace host
