/*
 * Turns a store's name into a finished context. A constant table ties names to factories;
 * makeStoreContext() finds the row, logs its line and calls the factory, which fills a new context
 * field by field. The setup that stores share runs last, as it asks the context for its platform
 * name. Stores differ in data alone, so a further one needs a Factory constant and a row in the
 * table.
 */
#include "host/stores/StoreContexts.h"

#include "host/core/ServiceSettings.h"
#include "host/core/StoreLinks.h"
#include "host/core/WrapperSlots.h"
#include "host/stores/DirectLinks.h"
#include "host/stores/URLHandlers.h"

namespace host {

namespace {

// Its address is a constant, so a constexpr Factory can choose a handler type without holding a
// handler. Each call makes a new one, so contexts share none.
template <class Handler>
std::unique_ptr<IURLHandler> make()
{
    return std::make_unique<Handler>();
}

void remainingSetup(AppContext& context, bool useReferrerInDirectLinks)
{
    context.moreGamesBaseURL = serviceUrl("moreGamesUrl");
    context.inGameAdURL = serviceUrl("advertSelectorUrl", "selector/ads/?d=" + context.getPlatformName());
    // A path built here, not by serviceUrl(): the platform name "nook" would give
    // "ads/adverts-nook.xml".
    context.localAdURL = "ads/adverts-" + context.getPlatformName() + ".xml";
    // This only starts the reading, so the context may be handed out before its links are there.
    loadDirectLinks(context, useReferrerInDirectLinks);
}

/// What sets one store apart. Called, it makes that store's context.
struct Factory
{
    std::unique_ptr<AppContext> operator()() const
    {
        // On the heap from the start, because loadDirectLinks() takes a reference to it, which
        // moving the pointer out to the caller leaves valid.
        auto context = std::make_unique<AppContext>();
        context->platform = platform;
        context->urlHandler = handler();
        // Without a link the context keeps the value that it was made with; a link that has no
        // beginning gives NO_LINK.
        if (link)
            context->defaultDirectLink = link->beginning().value_or(AppContext::NO_LINK);
        context->useMoreGames = useMoreGames;
        context->testing = testing;
        remainingSetup(*context, useReferrerInDirectLinks);
        return context;
    }

    // The one field without a default: a constant that left it out would get 0. The constants name
    // their fields in this order, as designated initialisers must, so keep it when adding one.
    int platform;
    std::unique_ptr<IURLHandler> (*handler)() = make<StandardURLHandler>;
    std::optional<StoreLink> link;
    bool useMoreGames = true;
    bool useReferrerInDirectLinks = false;
    bool testing = false;
};

constexpr Factory desktopContext{.platform = PlatformType::DESKTOP, .link = AMAZON_LINK, .testing = true};
constexpr Factory nookContext{.platform = PlatformType::NOOK, .handler = make<NookURLHandler>};
constexpr Factory amazonContext{.platform = PlatformType::AMAZON, .link = AMAZON_LINK};
constexpr Factory appWorldContext{.platform = PlatformType::APPWORLD};
constexpr Factory nabiContext{.platform = PlatformType::NABI, .handler = make<NabiURLHandler>};
constexpr Factory arkContext{.platform = PlatformType::ARK, .useMoreGames = false};
constexpr Factory mobil8Context{.platform = PlatformType::MOBILE8, .useMoreGames = false};
constexpr Factory operaContext{.platform = PlatformType::OPERA, .link = OPERA_LINK};
constexpr Factory mobirooContext{.platform = PlatformType::ARK};
constexpr Factory meepContext{.platform = PlatformType::MEEP, .link = MEEP_LINK};
constexpr Factory tstoreContext{.platform = PlatformType::TSTORE};
constexpr Factory synapsyContext{.platform = PlatformType::SYNAPSY, .link = SYNAPSY_LINK};
constexpr Factory googlePlayContext{
    .platform = PlatformType::GOOGLEPLAY, .link = GOOGLE_PLAY_LINK, .useReferrerInDirectLinks = true};
constexpr Factory snappCloudContext{.platform = PlatformType::SNAPPCLOUD, .handler = make<SnappCloudURLHandler>};
constexpr Factory iOSContext{.platform = PlatformType::IOS, .handler = make<iOSURLHandler>};
constexpr Factory samsungContext{.platform = PlatformType::SAMSUNG, .link = SAMSUNG_LINK};

struct Choice
{
    std::string_view name;
    // A reference, so several names can share one factory: "nook" and "nookhub" differ only in the
    // line that they log.
    const Factory& factory;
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

} // namespace

std::unique_ptr<AppContext> makeStoreContext(const std::optional<std::string>& name)
{
    // The match is exact, case included. No name is looked up as "", which no row has, so it ends
    // at the fallback too.
    const Choice* found = std::ranges::find(CHOICES, name.value_or(""), &Choice::name);
    const Choice& choice = found == std::end(CHOICES) ? FALLBACK : *found;
    textDebug(choice.debugLine);

    return choice.factory();
}

} // namespace host
