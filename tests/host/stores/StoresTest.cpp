/*
 * Launches the host under different store contexts and checks where a link or a purchase request
 * ends up. The ctx setting picks the context, which supplies the platform name, the default link
 * and the URL handler. Requests come from the game as package names, are looked up in
 * directLinks.xml and fall back to the default link; the last test hands links straight to the
 * handler.
 */
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using Stores = HostTest;

TEST_F(Stores, TheSettingChoosesTheContext)
{
    const struct
    {
        // The value of ctx. "GooglePlay" falls to the unknown context because case counts, and
        // "mobiroo" shares the Ark context but keeps more games on.
        const char* name;
        const char* line;
        const char* platform;
        bool moreGames;
        const char* link;
    } cases[] = {
        {"nookhub", "NookHub Context", "nook", true, "NA"},
        {"mobil8", "Mobil8 Context", "mobile8", false, "NA"},
        {"ark", "Ark Context", "ark", false, "NA"},
        {"mobiroo", "Ark Context", "ark", true, "NA"},
        {"appebee", "appebee Context", "googleplay", true, "https://play.google.com/store/apps/details?id="},
        {"GooglePlay", "Unkown Context", "desktop", true, "http://amazon.example/gp/mas/dl/android?p="},
        {"samsung", "Samsung Context", "samsung", true, "samsungapps://ProductDetail/"},
        {"synapsy", "Synapsy", "synapsy", true, "NA"}, // This build does not name the store's server.
    };
    build.settings["amazonStoreServer"] = "amazon.example";

    for (const auto& [name, line, platform, moreGames, link] : cases) {
        SCOPED_TRACE(name);
        launch({{"ctx", name}});
        const host::AppContext& context = *application().ctx;
        EXPECT_THAT(debugLog, Contains(line));
        EXPECT_EQ(context.getPlatformName(), platform);
        EXPECT_EQ(context.useMoreGames, moreGames);
        EXPECT_EQ(context.defaultDirectLink, link);
        EXPECT_EQ(context.inGameAdURL, server.url("adverts/selector/ads/?d=") + platform);
    }
}

TEST_F(Stores, AStorePageComesFromTheDirectLinksOrElseTheDefault)
{
    putInPackage("directLinks.xml", "\xEF\xBB\xBF"
                                    R"(<directLinks>
        <amazon><link name="com.a.one" uri="http://amazon.example/one"/></amazon>
        <googleplay><link name="com.a.one" uri="market://one"/></googleplay>
        <googleplay><link name="com.a.one" uri="market://again"/><link name="two" uri="market://two"/></googleplay>
      </directLinks>)");
    build.settings["googlePlayStoreServer"] = "play.example";
    start({{"ctx", "googleplay"}});

    game().send("openAppPurchasePage", {"com.a.one"});
    for (const char* package : {"two", "com.a.three", "org.four"})
        game().call("onOpenAppPurchasePage", {package});

    const std::string referrer = "&referrer=utm_source%3Dcom.example.test";
    const std::string details = "https://play.example/store/apps/details?id=";
    // Packages without a link go to the details page, where com.a.three gains the prefix "air."
    // and org.four stays as it is; the referrer follows in both cases.
    EXPECT_THAT(openedLinks, ElementsAre("market://one" + referrer, "market://two" + referrer,
                                         details + "air.com.a.three" + referrer, details + "org.four" + referrer));
    EXPECT_THAT(statistics(), AllOf(IsSupersetOf({"7:com.a.one", "7:two"}), Not(Contains("7:org.four"))));
}

TEST_F(Stores, WithoutUsableLinksNothingIsOpened)
{
    removeFromPackage("directLinks.xml");
    start({{"ctx", "tstore"}});
    EXPECT_TRUE(logged("Error loading direct link XML."));

    // The root is never closed, so even the well-formed link inside is lost and the request opens
    // nothing.
    putInPackage("directLinks.xml", R"(<directLinks><tstore><link name="one" uri="a://b"/>)");
    start({{"ctx", "tstore"}});
    EXPECT_TRUE(logged("Could not parse direct link xml data."));
    game().call("onOpenAppPurchasePage", {"one"});
    EXPECT_THAT(openedLinks, IsEmpty());

    // Here the request is answered with the more games notice instead of a page.
    start({{"ctx", "ark"}});
    game().call("onOpenAppPurchasePage", {"one"});
    EXPECT_THAT(takeNotices(), Contains("qfwMoreGamesShowing"));
}

TEST_F(Stores, EachHandlerKnowsOnlyItsOwnScheme)
{
    const struct
    {
        const char* context;
        std::string link;
        bool counted;
        bool opened;
        Lines nativeCalls;
    } cases[] = {
        {"amazon", "nookdetails://1", true, true, {}},
        {"amazon", "http://a.example/?next=http://b.example/", true, true, {}},
        {"amazon", "no scheme", true, false, {}},
        {"nook", "nookdetails://2", true, false, {R"(openShopDetails["2"])"}},
        {"nook", "NookDetails://3", true, true, {}},
        {"nabi", "nabidetails://4", true, false, {R"(launchNabiStore["4"])"}},
        {"snappcloud", "appplace://5", false, false, {R"(launchViewIntent["appplace://5"])"}},
        {"snappcloud", "http://6.example/", false, true, {}},
        {"ios", "something://7", false, false, {}},
        {"ios", "http://8.example/", false, true, {}},
    };
    for (const char* extension : {"sdk.nook", "com.holvane.wrappertools", "com.quillfengames.android"})
        addExtension(extension);

    for (const auto& [context, link, counted, opened, nativeCalls] : cases) {
        SCOPED_TRACE(link);
        start({{"ctx", context}});
        // Drops whatever the start itself called, so that the calls compared below come from the
        // link alone.
        deviceCalls.clear();
        const auto url = host::SimpleURL::parseString(link);
        application().ctx->urlHandler->handleURL(url);

        Lines calls;
        for (const auto& call : deviceCalls)
            calls.push_back(call.function + rt::toJson(call.arguments));
        EXPECT_EQ(calls, nativeCalls);
        EXPECT_EQ(take(openedLinks), opened ? Lines{link} : Lines{});
        // An exact count, so a link noted twice fails as well.
        EXPECT_EQ(std::ranges::count(statistics(), "6:" + url.rest), counted ? 1 : 0);
        EXPECT_EQ(logged("without a scheme"), !url.protocol);
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

} // namespace test
