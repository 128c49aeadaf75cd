/*
 * Runs the game among simulated surroundings and makes these go wrong on demand. The constructor
 * sets up a loopback server with a table of good replies and a phone described by a JSON file.
 * Both good versions stay constant, and upsetServer and upsetPhone start from them on each call,
 * so damage does not pile up and a later call can heal what an earlier one broke. raiseStrayEvent
 * draws on the same phone description for events that come without a request.
 */
#include "Showcase.h"
#include "runtime/base/Budgets.h"

#include "Damage.h"
#include "runtime/data/Json.h"
#include "runtime/storage/Folder.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using rt::Value;

/// What the SDKs can report besides the events of the phone, on which nearly everything goes well.
// clang-format off
constexpr const char* OTHER_EVENTS[] = {
    "AdAvailabilityRequestAdNotAvialable", "AdAvailabilityRequestError", "DECLINED_TO_VIEW", "OFFERWALL_SHOW_ERROR",
    "adUnavailable", "didFailToLoadInterstitial", "didFailToShowAd", "error", "initFailed", "noMoreOffers",
    "noOffersAvailable", "onHelperRewardedAdFailed", "onInterstitialAdFailed", "onNeutralRewardedAdUnavailable",
    "onShowMoreGamesDismissed", "onSuccessRewardedAdFailed", "signInFailed", "submitScoreFailed", "serviceNotReady",
    "tokenRegistrationFailed", "foregroundNotification", "resumedFromNotification", "alertDismissed"};
// clang-format on

Value::List listOf(const Value& value)
{
    if (const auto* list = value.as<Value::List>())
        return *list;
    // Null becomes an empty list and a single value a list of one, so callers can loop over a
    // member whether it is missing, single or a list.
    return Value::List(value.isNull() ? 0 : 1, value);
}

Value::Object membersOf(const Value& value)
{
    // Anything but an object counts as one without members, so loops over missing parts do
    // nothing.
    return value.as<Value::Object>() ? *value.as<Value::Object>() : Value::Object();
}

Value upsetOutcome(const std::string& function, const Value& sound, Dice& dice)
{
    Value::Object outcome = membersOf(sound);
    // Only 4 of the 16 draws change something; the other 12 hand the outcome back as it was. With
    // many functions on the phone, most have to work for the game to get anywhere.
    switch (dice.below(16)) {
    case 0:
        outcome["failure"] = function + " has failed";
        break;
    case 1:
        outcome.erase("events");
        break;
    case 2:
        outcome["answer"] = damagedValue(sound["answer"], dice);
        break;
    case 3: {
        Value::List events;
        for (const Value& event : listOf(sound["events"])) {
            Value::Object moved = membersOf(event);
            // Gives the event another moment, whatever the description said about it.
            moved["after"] = dice.oneOf<Value>({"inside", 0, 30'000});
            // Puts the event in once or twice, since a report may also come doubled.
            events.insert(events.end(), 1 + dice.below(2), moved);
        }
        outcome["events"] = events;
    }
    }
    return outcome;
}

} // namespace

Showcase::Showcase()
    : replies(soundReplies()),
      phone(rt::parseJson(rt::Folder(MIREBLOOM_BUILDS).read("phone.json", rt::budget::DOWNLOAD_BYTES)))
{
    useBuild("showcase");
    useLoopbackServer();
    // Added to the overlays that the build already names, so this has to follow useBuild.
    build.description["ovr"] += ";notifyHiddenObject,bottom,left;testingMessage;rewardedVideoTest";
    build.description["dup"] = "true";
    // The harness gets the address of a member of this class, which is why the destructor has to
    // stop the application itself.
    webEngine = &web;
    device.describe(rt::toJson(phone));
    for (const auto& [path, body] : replies)
        server.reply(path, body);
}

Showcase::~Showcase()
{
    // Must happen here and not in the base class. Each page takes itself off web.pages when it is
    // destroyed, and web is gone by the time the base destructor runs.
    AppHarness::stop();
}

// Runs while the members are still being initialised, before the constructor's body. It may use
// what the base class has set up, such as server, but not replies or phone.
Showcase::Table Showcase::soundReplies() const
{
    // One list with equal weights serves as both the package's and the default weights.
    Value::List weights;
    for (const char* network : {"admob", "adbudiz", "applovin", "appnext", "appsponsor", "chartboost", "fusebox",
                                "gamehouse", "heyzap", "mediabrix", "mobilecore", "vungle", "xplode", "default"})
        weights.push_back(Value::Object{{"network", network}, {"weight", 10}});
    // This and the next text are served at their own paths and again inside the reply to
    // grantAppInstall, so the replies agree with each other.
    const std::string balance = R"([{"currency_id": 1, "amount": 10}])";
    const std::string apps = R"([{"app_id": "other"}])";
    // The listing of the daily level states the size and the MD5 of the body "abc" in the last
    // entry. If that body changes, both have to change with it.
    return {
        {"api/logStat", R"({"success": true})"},
        {"api/subscribe", R"({"success": true})"},
        {"api/logInstall", "true"},
        {"install/*", "true"},
        {"api/network",
         rt::toJson(Value::Object{
             {"network", "admob"}, {"packageNetworkWeights", weights}, {"defaultNetworkWeights", weights}})},
        {"api/getRewardedAdOrder",
         R"(["testRewardVideoAd", "hyprmx", "supersonic", "adcolony", "vungle", "applovin", "mediabrix"])"},
        {"dso/*",
         R"({"subObjects": {"notifyMatchThree": "false", "air.com.quillfengames.mirebloomfree_message": "more_games",
                                     "air.com.quillfengames.mirebloomfree_disableAds": "false"},
                      "serverSettings": {"poll": 60}, "packageNames": ["air.com.example.other"]})"},
        {"coins/api/getCurrencySchemas", R"([{"currency": "gold", "prefix": "$", "suffix": ""}])"},
        {"coins/api/loginFromDevice", R"({"error": null, "auth_hash": "hash", "username": "Robin", "device_id": 9})"},
        {"coins/api/balance", balance},
        {"coins/api/getInstalledApps", apps},
        {"coins/api/grantAppInstall", R"({"apps": )" + apps + R"(, "balance": )" + balance + "}"},
        {"coins/api/*", R"({"error": null, "amount": 5})"},
        {"adverts/*", "<adverts><advert id='1' imageUrl='ads/seekmoor.jpg' link='https://store.example/1'/>"
                      "<advert id='2' imageUrl='" +
                          server.url("poster.jpg") + "' link='market://details?id=b'/></adverts>"},
        {"poster.jpg", readFromPackage("ads/seekmoor.jpg")},
        {"daily_level/skm/",
         "<files><file name='levels/today.txt' md5='900150983cd24fb0d6963f7d28e17f72' size='3'/></files>"},
        {"daily_level/skm/*", "abc"},
    };
}

void Showcase::upsetServer(Dice& dice)
{
    for (const auto& [path, body] : replies) {
        LoopbackServer::Response response{body};
        // Half of the draws match no case and send the sound reply, which also repairs a path that
        // an earlier call had upset.
        switch (dice.below(8)) {
        case 0:
            // Only the status changes; the sound body still goes with it.
            response.status = dice.oneOf({204, 302, 404, 500});
            break;
        case 1:
            response.cutShort = true;
            break;
        case 2:
            response.body = damagedBytes(body, dice);
            break;
        case 3:
            response.body = dice.oneOf({"", "null", R"({"error": "refused"})", "<html>Sign in</html>"});
        }
        server.respond(path, response);
    }
}

void Showcase::upsetPhone(Dice& dice)
{
    // Built anew from the sound phone. If the result cannot be parsed, the device keeps the
    // description it had.
    Value::Object extensions;
    for (const auto& [id, extension] : membersOf(phone["extensions"])) {
        Value::Object functions;
        // Picks one of the function's possible outcomes, then perhaps upsets it. Each function
        // needs at least one outcome in phone.json, as there is no drawing from an empty list.
        for (const auto& [name, outcomes] : membersOf(extension["functions"]))
            functions[name] = upsetOutcome(name, dice.among(listOf(outcomes)), dice);
        extensions[id] = Value::Object{{"functions", functions}};
    }
    // An answer that is nested too deeply cannot even be described.
    if (const std::string json = rt::toJson(Value::Object{{"extensions", extensions}}); rt::tryParseJson(json))
        device.describe(json);
}

void Showcase::raiseStrayEvent(Dice& dice)
{
    const Value::Object extensions = membersOf(phone["extensions"]);
    Value::List events;
    for (const char* code : OTHER_EVENTS)
        events.push_back(Value::Object{{"code", code}});
    // Repeated events are kept, so one that many functions report is drawn more often.
    for (const auto& [id, extension] : extensions)
        for (const auto& [name, outcomes] : membersOf(extension["functions"]))
            for (const Value& outcome : listOf(outcomes))
                std::ranges::copy(listOf(outcome["events"]), std::back_inserter(events));

    // One time in three the event is damaged, so its code, level or data may not be what a
    // listener expects.
    const Value event = dice.oneIn(3) ? damagedValue(dice.among(events), dice) : dice.among(events);
    // Goes to all extensions, including those that would not report this event themselves.
    for (const auto& [id, extension] : extensions)
        device.raise(id, {event["code"].toString(), event["level"].toString(), event["data"]});
}

Showcase::Lines Showcase::uncaughtErrors() const
{
    Lines found;
    // The first letter is left out so that both "Uncaught error" and "uncaught error" match.
    std::ranges::copy_if(errors, std::back_inserter(found),
                         [](const std::string& line) { return line.find("ncaught error") != line.npos; });
    return found;
}

std::uint64_t chosenSeed()
{
    // The flag is 0 unless it is set, which makes 1 the usual seed; the same seed gives the same
    // run.
    return std::max(GTEST_FLAG_GET(random_seed), 1);
}

} // namespace test
