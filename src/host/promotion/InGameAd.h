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
    InGameAd(rt::Container& stage, const AppContext& context, std::string gameId);

    /// Builds the box at a position of the design screen. It appears when its list has arrived.
    void loadAndShowAd(int xPos, int yPos);
    void showAd();
    /// A list that arrives afterwards fills the box, which stays hidden until `showAd`.
    void hideAd();
    void showNextAd();
    /// For good, unless the box has not been built yet.
    void shutdownAd();

    Log log;

private:
    void onReply(const rt::Reply& reply);
    void onList(const std::string& xml);
    void requestPackagedList();

    rt::Container& stage_;
    const AppContext& context_;
    std::string gameId_;
    OwnedNode<rt::Container> box_;
    std::shared_ptr<AdvertRotator> adRotator_;
    rt::Subscription request_;
    bool visible_ = false;
    bool disposed_ = false;
    bool fallbackRequested_ = false;
};

} // namespace host
