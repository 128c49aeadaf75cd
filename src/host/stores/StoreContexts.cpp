#include "host/stores/StoreContexts.h"

#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/stores/DirectLinks.h"
#include "host/stores/URLHandlers.h"

namespace host {

namespace {

/// The beginning of a link to an app's page in a store.
struct LinkPattern
{
    const char* scheme = nullptr;
    /// The setting that names the server of a web store; null where the scheme is a store app's own.
    const char* serverSetting = nullptr;
    const char* path = nullptr;
};

constexpr LinkPattern AMAZON_LINK{"http://", "amazonStoreServer", "/gp/mas/dl/android?p="};
constexpr LinkPattern GOOGLE_PLAY_LINK{"https://", "googlePlayStoreServer", "/store/apps/details?id="};
constexpr LinkPattern OPERA_LINK{"http://", "operaStoreServer", "/en_ua/?package="};
constexpr LinkPattern SYNAPSY_LINK{"http://", "synapsyStoreServer", "/vzlmobile/apk/"};
constexpr LinkPattern MEEP_LINK{"meepstore://", nullptr, "details?id="};
constexpr LinkPattern SAMSUNG_LINK{"samsungapps://", nullptr, "ProductDetail/"};

template <class Handler>
std::unique_ptr<IURLHandler> make()
{
    return std::make_unique<Handler>();
}

struct Store
{
    int platform;
    std::unique_ptr<IURLHandler> (*handler)() = make<StandardURLHandler>;
    LinkPattern link;
    bool useMoreGames = true;
    bool useReferrerInDirectLinks = false;
    bool testing = false;
};

constexpr Store desktopContext{.platform = PlatformType::DESKTOP, .link = AMAZON_LINK, .testing = true};
constexpr Store nookContext{.platform = PlatformType::NOOK, .handler = make<NookURLHandler>};
constexpr Store amazonContext{.platform = PlatformType::AMAZON, .link = AMAZON_LINK};
constexpr Store appWorldContext{.platform = PlatformType::APPWORLD};
constexpr Store nabiContext{.platform = PlatformType::NABI, .handler = make<NabiURLHandler>};
constexpr Store arkContext{.platform = PlatformType::ARK, .useMoreGames = false};
constexpr Store mobil8Context{.platform = PlatformType::MOBILE8, .useMoreGames = false};
constexpr Store operaContext{.platform = PlatformType::OPERA, .link = OPERA_LINK};
constexpr Store mobirooContext{.platform = PlatformType::ARK};
constexpr Store meepContext{.platform = PlatformType::MEEP, .link = MEEP_LINK};
constexpr Store tstoreContext{.platform = PlatformType::TSTORE};
constexpr Store synapsyContext{.platform = PlatformType::SYNAPSY, .link = SYNAPSY_LINK};
constexpr Store googlePlayContext{
    .platform = PlatformType::GOOGLEPLAY, .link = GOOGLE_PLAY_LINK, .useReferrerInDirectLinks = true};
constexpr Store snappCloudContext{.platform = PlatformType::SNAPPCLOUD, .handler = make<SnappCloudURLHandler>};
constexpr Store iOSContext{.platform = PlatformType::IOS, .handler = make<iOSURLHandler>};
constexpr Store samsungContext{.platform = PlatformType::SAMSUNG, .link = SAMSUNG_LINK};

struct Choice
{
    std::string_view name;
    const Store& store;
    const char* debugLine;
};

constexpr Choice CHOICES[] = {
    {"nook", nookContext, "Nook Context"},
    {"nookhub", nookContext, "NookHub Context"},
    {"amazon", amazonContext, "Amazon Context"},
    {"appworld", appWorldContext, "AppWorld Context"},
    {"nabi", nabiContext, "Nabi Context"},
    {"googleplay", googlePlayContext, "Google Context"},
    {"tstore", tstoreContext, "tStore Context"},
    {"appebee", googlePlayContext, "appebee Context"},
    {"ark", arkContext, "Ark Context"},
    {"meep", meepContext, "Meep Context"},
    {"mobil8", mobil8Context, "Mobil8 Context"},
    {"opera", operaContext, "Opera Context"},
    {"synapsy", synapsyContext, "Synapsy"},
    {"mobiroo", mobirooContext, "Ark Context"},
    {"samsung", samsungContext, "Samsung Context"},
    {"desktop", desktopContext, "Desktop Context"},
    {"snappcloud", snappCloudContext, "SnappCloud Context Created"},
    {"ios", iOSContext, "iOS Context Created"},
};

constexpr Choice FALLBACK{"", desktopContext, "Unkown Context"};

/// A web store whose server the build does not name is as good as a store without such links.
std::string defaultDirectLink(const LinkPattern& link)
{
    const std::string server = link.serverSetting ? serviceSetting(link.serverSetting) : "";
    if (!link.scheme || (link.serverSetting && server.empty()))
        return AppContext::NO_LINK;
    return link.scheme + server + link.path;
}

} // namespace

std::unique_ptr<AppContext> makeStoreContext(const std::optional<std::string>& name)
{
    const Choice* found = std::ranges::find(CHOICES, name.value_or(""), &Choice::name);
    const Choice& choice = found == std::end(CHOICES) ? FALLBACK : *found;
    textDebug(choice.debugLine);

    const Store& store = choice.store;
    auto context = std::make_unique<AppContext>();
    context->platform = store.platform;
    context->urlHandler = store.handler();
    context->defaultDirectLink = defaultDirectLink(store.link);
    context->useMoreGames = store.useMoreGames;
    context->testing = store.testing;
    context->moreGamesBaseURL = serviceUrl("moreGamesUrl");
    context->inGameAdURL = serviceUrl("advertSelectorUrl", "selector/ads/?d=" + context->getPlatformName());
    context->localAdURL = "ads/adverts-" + context->getPlatformName() + ".xml";
    loadDirectLinks(*context, store.useReferrerInDirectLinks);
    return context;
}

} // namespace host
