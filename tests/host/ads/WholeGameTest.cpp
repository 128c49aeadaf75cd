/*
 * Plays the real game against a simulated phone and server, or with no device at all, and judges
 * the adverts by the debug log and the recorded device calls. Device, server and build must be set
 * up before the game starts, since the start reads them.
 */
#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real game in a build with advert networks.
class AdsInGameTest : public testing::Test, public GameHarness
{
protected:
    void usePhone() { device.describe(rt::Folder(MIREBLOOM_BUILDS).read("phone.json", rt::budget::DOWNLOAD_BYTES)); }

    void completeTwoLevels()
    {
        BoardPlayer player(*this);
        for (int level = 1; level <= 2; ++level) {
            // A win ends on a page that waits for continueBtn. The second after it lets the next
            // level, or the advert between levels, come up.
            player.winLevel();
            click("continueBtn");
            advance(1s);
        }
    }

    /// The calls that ask an SDK for an interstitial.
    Lines adverts() const
    {
        Lines lines;
        for (const auto& call : deviceCalls) {
            // The first argument is added if there is one, which gives lines such as "sdk.admob
            // unit".
            if (call.function.find("Interstitial") != std::string::npos)
                lines.push_back(call.extension + (call.arguments.empty() ? "" : " " + call.arguments[0].toString()));
        }
        return lines;
    }
};

TEST_F(AdsInGameTest, TwoLevelsLeadThroughTheWeightsToOneNetworkAndOnToItsBackup)
{
    usePhone();
    device.describe(R"({"extensions": {"sdk.chartboost": {"functions": {
        "showInterstitial": {"events": [{"code": "didFailToLoadInterstitial", "after": 200}]}}}}})");
    // Without these weights AdMob would be asked first. On this phone it has no advert either.
    server.reply("api/network", R"({"packageNetworkWeights": [{"network": "chartboost", "weight": 30}]})");
    build.settings["gameDataUrl"] = server.url();
    build.description.insert({{"adm", "unit"}, {"cbi", "app"}});

    startAtLevel(1);
    settle();
    completeTwoLevels();
    // Two levels lead to a single advert. Chartboost is asked first because of its weight and
    // reports a failure after 200ms, AdMob follows as the backup, and then the list is used up.
    EXPECT_THAT(adverts(), ElementsAre("sdk.chartboost AD ALL 2 LEVEL - COMPLETE", "sdk.admob unit"));
    EXPECT_TRUE(logged("no more backup ad providers."));
}

TEST_F(AdsInGameTest, WithAllTwentyKeysAndNoDeviceTheGamePlays)
{
    // An empty value still switches a network on, so all twenty are tried. With no device 18 of
    // them fail to set up, and the game must play on regardless.
    for (const char* key : {"pmp", "adm", "mbr", "adc", "hyp", "ssa", "aps", "apn", "loo", "trv",
                            "hua", "xpl", "adb", "fus", "gho", "vun", "lov", "cbi", "zap", "mco"})
        build.description[key] = "";
    startAtLevel(1);
    completeTwoLevels();

    EXPECT_THAT(debugLog, Contains(testing::StartsWith("Error setting up")).Times(18)) << "two need no SDK to start";
    EXPECT_TRUE(logged("ShowAd Request. Ad Number:1"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AdsInGameTest, TheShowcaseOnThePhoneStartsEverythingAndShowsABackupAtOnce)
{
    usePhone();
    useBuild("showcase");
    start();
    advance(5s);

    // The search minds upper and lower case, so "Error " does not catch the "ERROR receiving ad"
    // line that is required below.
    EXPECT_THAT(debugLog, testing::Not(Contains(testing::AnyOf(HasSubstr("Error "), HasSubstr(" failed in ")))));
    EXPECT_THAT(debugLog, Contains(testing::StartsWith("Created Ad Provider:")).Times(17));
    EXPECT_THAT(debugLog, Contains("ERROR receiving ad, reason: 'no fill'"));
    // Which backup gets its turn is left open, so the line of either kind will do.
    EXPECT_THAT(debugLog, Contains(testing::AnyOf(HasSubstr("Showing ad in location:"), HasSubstr("Xplode presents"))));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace test
