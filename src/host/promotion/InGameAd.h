#pragma once

#include "host/core/AppContext.h"
#include "host/core/Log.h"
#include "host/promotion/AdvertRotator.h"
#include "host/ui/OwnedNode.h"
#include "runtime/net/Http.h"

namespace host {

/// A box of house adverts: pictures of the maker's other apps. Its list comes from the advert selector or, failing
/// that, from the package. Destroying it takes it off the stage and ends its requests.
class InGameAd
{
public:
    InGameAd(rt::Container& stage, const AppContext& store, std::string forGame);

    /// Builds the box at a position of the design screen. It appears when its list has arrived.
    void loadAndShowAd(int xPos, int yPos);
    void showAd();
    /// A list that arrives afterwards fills the box, which stays hidden until `showAd`.
    void hideAd();
    void showNextAd();
    /// For good, unless the box has not been built yet.
    void shutdownAd();

    /// What the selector is asked for: the application's id, or the type that the picker's page names.
    const std::string gameId;
    const AppContext& context;
    /// The rows of the last reply.
    std::vector<AdvertRow> adverts;
    /// Null until a list with adverts has arrived.
    std::shared_ptr<AdvertRotator> adRotator;
    Log log;

private:
    void onReply(const rt::Reply& reply);
    void onList(const std::string& xml);
    void requestPackagedList();

    rt::Container& stage_;
    OwnedNode<rt::Container> box_;
    rt::Subscription request_;
    bool visible_ = false;
    bool disposed_ = false;
    bool fallbackRequested_ = false;
};

} // namespace host
