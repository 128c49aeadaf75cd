/*
 * Builds a box for adverts, fills it when a list arrives and puts it on the stage. With
 * `useMoreGames` set the server is asked first, otherwise the package. The first request that
 * fails, or list that is empty, leads to one more request, for the packaged list. `visible_` keeps
 * what the caller last wanted, so that a list arriving later knows whether to show the box.
 */
#include "host/promotion/InGameAd.h"

#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "host/ui/Screen.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/data/Xml.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"

namespace host {

namespace {

/// Just above the game, so that everything else of the host covers it.
constexpr std::size_t LAYER = 1;
/// Throws `std::runtime_error` when the text is no XML or is too large. An empty reply is a list without rows. Every
/// advert loads its picture at once, so the length of a list is not the sender's choice: the rows past the budget are
/// left out, with the line.
std::vector<AdvertRow> parseList(const std::string& xml, const Log& log)
{
    pugi::xml_document document;
    if (!rt::trimmed(xml).empty())
        rt::parseXml(document, xml, "the list of adverts");
    std::vector<AdvertRow> rows;
    // A blank reply leaves the document without a root, for which pugixml gives an empty range. A
    // missing attribute gives an empty string.
    for (const pugi::xml_node row : document.document_element().children("advert")) {
        if (rows.size() == rt::budget::ADVERTS) {
            log(rt::budget::exceeded("the list", "has", rt::budget::ADVERTS, "adverts") + ": the rest are left out");
            break;
        }
        rows.push_back({row.attribute("id").value(), row.attribute("imageUrl").value(), row.attribute("link").value()});
    }
    return rows;
}

} // namespace

InGameAd::InGameAd(rt::Container& stage, const AppContext& store, std::string forGame)
    : gameId(std::move(forGame)), context(store), stage_(stage)
{
}

void InGameAd::loadAndShowAd(int xPos, int yPos)
{
    if (disposed_)
        return;
    const rt::Point scale = overlayScale();
    box_ = std::make_shared<rt::Container>();
    box_->setName("inGameAd");
    // With overlay factors of 2 and 1.5, the design point (10, 20) lands at (20, 30).
    box_->setPosition(xPos * scale.x, yPos * scale.y);
    box_->setScale(scale.x, scale.y);

    if (context.useMoreGames) {
        // The configured address must already have a query, as the id is joined to it with `&`.
        const std::string url = context.inGameAdURL + "&g=" + rt::percentEncode(gameId);
        request_ = rt::http().send({.url = url}, [this](const rt::Reply& reply) { onReply(reply); });
    } else {
        log("loading:" + context.localAdURL);
        requestPackagedList();
    }
    // The box is not on the stage yet; `onList` reads this flag once there are adverts.
    visible_ = true;
}

void InGameAd::requestPackagedList()
{
    request_ = rt::fetch(context.localAdURL, [this](const rt::Reply& reply) { onReply(reply); });
}

void InGameAd::onReply(const rt::Reply& reply)
{
    if (reply.ok()) {
        onList(reply.body);
    } else if (!std::exchange(fallbackRequested_, true)) {
        // The test has set the flag, so a failure of the packaged list does not ask for it again.
        log("[ERROR] could not load ad from server. We will load local version.:" + reply.error);
        requestPackagedList();
    }
}

void InGameAd::onList(const std::string& xml)
{
    log("Ad Loaded successfully.");
    try {
        adverts = parseList(xml, log);
    } catch (const std::runtime_error& error) {
        log(std::string("[ERROR] the list of adverts is malformed: ") + error.what(), Log::ERROR_LEVEL);
        // `adverts` keeps its earlier rows, because the exception came before the assignment. The
        // packaged list is not requested in this case.
        return;
    }
    if (adverts.empty()) {
        // `onReply` shares this flag, so there is at most one fallback, whether the first reply
        // failed or was empty.
        if (!std::exchange(fallbackRequested_, true))
            requestPackagedList();
        return;
    }

    log("Creating ad rotator..");
    adRotator = box_->add<AdvertRotator>(adverts, *context.urlHandler, gameId);
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_ADVERT_VIEW);
    if (visible_)
        showAd();
}

void InGameAd::showAd()
{
    visible_ = true;
    if (!box_)
        return;
    log("showingAd");
    stage_.addChildAt(box_.get(), LAYER);
}

void InGameAd::hideAd()
{
    visible_ = false;
    if (!box_)
        return;
    log("hidingAd");
    box_->removeFromParent();
}

void InGameAd::showNextAd()
{
    if (adRotator)
        adRotator->nextAdvert();
}

void InGameAd::shutdownAd()
{
    textDebug("shutting down ad");
    if (!box_)
        return;
    // Once this is cancelled, no late reply can reach `onList`, which uses `box_` without a test.
    request_.cancel();
    box_.reset();
    disposed_ = true;
    visible_ = false;
    // The slot is emptied first, and the local pointer keeps the rotator alive until `dispose` has
    // returned.
    if (const auto rotator = std::exchange(adRotator, nullptr))
        rotator->dispose();
}

} // namespace host
