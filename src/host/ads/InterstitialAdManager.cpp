/*
 * A request for an interstitial goes through a row of gates and then to one registered adapter,
 * drawn by weights that are fetched once, on construction. Until they arrive, the name in
 * `networkMode_` decides. After a failure, `showBackupAd` draws again, passing over names that
 * have failed, and then turns to the list of adapters itself. The request's location, its failures
 * and its count of backups are shared by these steps, and `showAd` resets them.
 */
#include "host/ads/InterstitialAdManager.h"

#include "host/ads/AdNetworkBase.h"
#include "host/ads/Utility.h"
#include "host/bridges/Kivo.h"
#include "host/bridges/RatingPrompt.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/ServiceSettings.h"
#include "host/services/DeviceSharedObject.h"
#include "host/services/RetentionManager.h"
#include "host/services/TrackingManager.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/data/Json.h"
#include "runtime/net/Url.h"

#include <algorithm>

namespace host {

namespace {

/// In this app's own weights, it hands the choice to the general ones.
constexpr char DEFAULT_ENTRY[] = "default";
/// The counted request whose place the newsletter's invitation takes.
constexpr int NEWSLETTER_REQUEST = 8;
// Ends the chain however the draws fall: the sixth failure of one request, at the latest, gets no
// further backup.
constexpr std::size_t MAX_BACKUPS = 5;
// Draws are independent and may repeat a failed name, so the loop needs an end. If failed networks
// hold 90 of 100 chances, all hundred draws miss with a probability of about 0.00003.
constexpr int MAX_BACKUP_DRAWS = 100;

std::string weightsUrl()
{
    // `ctx` is dereferenced here, while the constructor is still running, so it has to be set
    // before the manager is made.
    const rt::Fields query{{"c", wrapper().ctx->getPlatformName()},
                           {"o", wrapper().ORIENTATION},
                           {"p", ALSettings::applicationId()},
                           {"d", rt::orNull(Kivo::getKivo())}};
    return serviceUrl("gameDataUrl", "api/network?" + rt::encodeFields(query));
}

double requestsToSkip()
{
    // Without `ask` the value is 0, and `qui` decides between one skipped request and none. An
    // empty `asked` does not equal 0, so it passes that check by and skips nothing.
    const std::optional<double> asked = ALSettings::has("ask") ? ALSettings::getNumber("ask") : 0;
    // The quick-launch opt-in takes the place of the first advert.
    if (asked == 0 && ALSettings::is("qui", "true"))
        return 1;
    return asked.value_or(0);
}

/// Counts the request as an event of the prompt, and tells whether that has just made the prompt due.
bool countTowardsRatingPrompt()
{
    // The state is read before and after the count, so the answer is true just for the request
    // that crosses the line. Later ones, for which the prompt was due already, keep their advert.
    const bool wasDue = RatingPrompt::ratingConditionsMet();
    RatingPrompt::incrementEventCount();
    return !wasDue && RatingPrompt::ratingConditionsMet();
}

} // namespace

InterstitialAdManager::InterstitialAdManager() : adSkipCount_(requestsToSkip())
{
    textDebug("Intersitial Ad Manager Created");
    // The callback uses `this`, so the subscription is kept in the manager. Adapters should be
    // registered before the reply comes, because names without one are dropped from the weights at
    // that moment.
    weightsRequest_ = rt::http().send({weightsUrl()}, [this](const rt::Reply& reply) { onWeights(reply); });
}

void InterstitialAdManager::onWeights(const rt::Reply& reply)
{
    // After either kind of failure `weightsReady_` stays false, and requests go on by
    // `networkMode_`.
    if (!reply.ok())
        textDebug("error receiving json data: " + reply.error);
    else if (const auto failure = failureOf([&] { readWeights(rt::parseJson(reply.body)); }))
        rt::trace("error getting needed information from json data: " + *failure);
}

void InterstitialAdManager::readWeights(const rt::Value& reply)
{
    if (!reply.as<rt::Value::Object>())
        throw std::runtime_error("the reply is no object");
    // This takes effect even if the weights below turn out unreadable: a reply with "all" and a
    // broken list still switches to the even choice. If there is no text, the built-in name is
    // lost too, and the default provider answers.
    networkMode_ = reply["network"].text();
    if (const rt::Value& entries = reply["packageNetworkWeights"]; !entries.isNull()) {
        usePackageWeights_ = true;
        privateWeights_ = buildWeightArray(entries);
    }
    if (const rt::Value& entries = reply["defaultNetworkWeights"]; !entries.isNull()) {
        useDefaultWeights_ = true;
        defaultWeights_ = buildWeightArray(entries);
    }
    // Set last, so that an exception above leaves half-read weights out of use.
    weightsReady_ = true;
}

PickList InterstitialAdManager::buildWeightArray(const rt::Value& entries) const
{
    if (!entries.as<rt::Value::List>())
        throw std::runtime_error("the weights are no array");
    PickList list;
    for (const rt::Value& entry : *entries.as<rt::Value::List>()) {
        // A name without an adapter would end up at the default provider and swell its share, so
        // it gets no chances here. An entry without a numeric weight counts as 0, which `add`
        // ignores.
        if (const Name name = entry["network"].text(); name && networkActive(*name))
            list.add(*name, entry["weight"].number().value_or(0));
    }
    return list;
}

bool InterstitialAdManager::networkActive(const std::string& name) const
{
    return name == DEFAULT_ENTRY || findNetwork(name);
}

void InterstitialAdManager::includeAdProvider(AdNetworkBase& adProvider)
{
    // The first adapter must be noted before the shuffle, since its place in the list says nothing
    // afterwards.
    if (adProviders_.empty())
        defaultProvider_ = &adProvider;
    adProviders_.push_back(&adProvider);
    Utility::shuffleKnuth(adProviders_);
}

void InterstitialAdManager::showAd(const std::string& location, bool force)
{
    backupCount_ = 0;
    lastLocation_ = location;
    failedNetworks_.clear();
    if (!passesGates(force))
        return;

    textDebug("ShowAd Request. Ad Number:" + std::to_string(adCount_));
    if (adProviders_.empty()) {
        textDebug("No Ad Providers Available");
        return;
    }
    // With "all", each adapter is equally likely and the weights are not consulted. Otherwise a
    // name that finds no adapter falls to the default provider, which exists because the list is
    // not empty.
    currentNetwork_ = networkMode_ == "all" ? adProviders_[Utility::randomIndex(adProviders_.size())]
                                            : &getNetworkByName(selectNetwork());
    TrackingManager::trackCustomEvent("AdCalled-" + currentNetwork_->networkName);
    // `currentNetwork_` is already set, so a failure reported from inside this call is charged to
    // the right network.
    currentNetwork_->showAd(location);
}

bool InterstitialAdManager::passesGates(bool force)
{
    // Skipped requests are not counted: with a skip count of 2, the newsletter's turn is the tenth
    // request, not the eighth. The count may be fractional, and 1.5 skips two requests. `force`
    // does not get past this gate; it overrides the game service alone.
    if (adSkipCount_ > 0) {
        textDebug("Skipping ad because of ad skip count:" + rt::formatNumber(adSkipCount_));
        adSkipCount_ -= 1;
        return false;
    }
    ++adCount_;

    if (gameServices() && gameServices()->disableAds()) {
        textDebug("Skipping ad because of game service said so.");
        if (!force)
            return false;
        textDebug("Except we don't, it was a forced view.  Showing anyways.");
    }
    if (wrapper().useRatingPrompt && countTowardsRatingPrompt())
        return false;
    // The equality holds for one request in the manager's life. If an earlier gate refuses that
    // request, the invitation is not offered later.
    if (adCount_ == NEWSLETTER_REQUEST && RetentionManager::showEmailSignUpAd()) {
        textDebug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
        return false;
    }
    return DeviceSharedObject::read(DeviceSharedObject::appKey("disableAds")).text() != "true";
}

InterstitialAdManager::Name InterstitialAdManager::selectNetwork() const
{
    if (!weightsReady_)
        return networkMode_;
    // With own weights of 3 for "admob" and 1 for "default", a quarter of the draws go on to the
    // general weights. If the reply had no general ones, the name "default" itself is returned,
    // and without an adapter of that name the default provider answers.
    Name own = usePackageWeights_ ? privateWeights_.draw() : std::nullopt;
    if (own && own != DEFAULT_ENTRY)
        return own;
    if (useDefaultWeights_)
        return defaultWeights_.draw();
    return own ? own : networkMode_;
}

AdNetworkBase* InterstitialAdManager::findNetwork(const Name& name) const
{
    // An empty `name` equals no string, so it finds nothing.
    const auto found = std::ranges::find_if(adProviders_, [&](const auto* one) { return one->networkName == name; });
    return found == adProviders_.end() ? nullptr : *found;
}

AdNetworkBase& InterstitialAdManager::getNetworkByName(const Name& name) const
{
    if (AdNetworkBase* network = findNetwork(name))
        return *network;
    textDebug("network not found, using default");
    // Needs at least one registered adapter; before that the pointer is null.
    return *defaultProvider_;
}

void InterstitialAdManager::showBackupAd()
{
    // An SDK may report a failure before any advert has been asked for.
    if (!currentNetwork_)
        return;
    // Noted before the draw, so that the draw can pass over the network that has just failed.
    failedNetworks_.push_back(currentNetwork_->networkName);
    if (++backupCount_ > MAX_BACKUPS)
        textDebug("Unable to show an ad");
    else if (!drawBackup())
        walkToBackup();
}

bool InterstitialAdManager::drawBackup()
{
    for (int draw = 0; draw < MAX_BACKUP_DRAWS; ++draw) {
        // Before the weights arrive, each draw gives the same `networkMode_`. Once that network
        // has failed, all the draws are refused and the walk through the list takes over.
        const Name name = selectNetwork();
        if (name && std::ranges::count(failedNetworks_, *name) > 0) {
            textDebug("Network:" + *name + " has already failed.  Trying for another.");
            continue;
        }
        currentNetwork_ = &getNetworkByName(name);
        currentNetwork_->showAd(lastLocation_);
        return true;
    }
    return false;
}

/// The weights offer only networks that have failed, so the count of backups picks one by its place in the list.
void InterstitialAdManager::walkToBackup()
{
    // The count serves as an index below, so it is checked against the list first.
    if (backupCount_ >= adProviders_.size()) {
        textDebug("no more backup ad providers.");
        return;
    }
    AdNetworkBase& next = *adProviders_[backupCount_++];
    // The nested `showBackupAd` raises the count again, so this recursion ends at the limit or at
    // the end of the list.
    if (next.networkName == networkMode_) {
        textDebug("This the primary network.  Selecting another.");
        showBackupAd();
    } else {
        next.showAd(lastLocation_);
    }
}

void InterstitialAdManager::receiveGameState(const std::string& state)
{
    // With the setting "menu,over", the state "over" requests an advert at "over_autoAd". The
    // request is not forced and meets the usual gates.
    if (const auto automatic = ALSettings::getSetting("gta")) {
        if (std::ranges::count(rt::split(*automatic, ","), state) > 0)
            showAd(state + "_autoAd");
    }
    for (AdNetworkBase* provider : adProviders_)
        provider->receiveGameState(state);
}

bool InterstitialAdManager::showMoreGames()
{
    // The search takes the first match, so the shuffle is what varies the choice among several
    // supporters. It also changes the order in which `walkToBackup` finds the adapters.
    Utility::shuffleKnuth(adProviders_);
    const auto found = std::ranges::find_if(adProviders_, &AdNetworkBase::isSupportsMoreGames);
    if (found == adProviders_.end())
        return false;
    (*found)->showMoreGames();
    return true;
}

} // namespace host
