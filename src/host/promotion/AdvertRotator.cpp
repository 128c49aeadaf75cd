#include "host/promotion/AdvertRotator.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"

namespace host {

namespace {

constexpr double MAX_PICTURE_SCALE = 100;

double pictureScale()
{
    const std::optional<double> scale = ALSettings::getNumber("ads");
    if (scale > 0 && scale <= MAX_PICTURE_SCALE)
        return *scale;
    if (ALSettings::has("ads"))
        textDebug("Ignoring setting ads, which is no usable scale.");
    return 1;
}

} // namespace

Advert::Advert(const AdvertRow& row, IURLHandler& urlHandler, std::string forGame)
    : id(row.id), imageUrl(row.imageUrl), link(row.link), gameId(std::move(forGame))
{
    setHandCursor(true);
    taps_ = addEventListener(rt::PointerEvent::CLICK, [this, &urlHandler] {
        QFGameDataAPI::logStat(QFGameDataAPI::STAT_ADVERT_FOLLOW, id);
        urlHandler.handleURL(SimpleURL::parseString(link));
    });
    loadImage();
}

void Advert::loadImage()
{
    textDebug("loading ad");
    // The list comes from a server, which has no business with the app's own files.
    if (rt::isWebAddress(imageUrl) || rt::isPackageAddress(imageUrl))
        request_ = rt::fetch(imageUrl, [this](const rt::Reply& reply) { onImage(reply); });
    else
        textDebug("could not load ad picture:" + imageUrl + " is neither on the web nor in the package");
}

void Advert::onImage(const rt::Reply& reply)
{
    removeChildren();
    if (!reply.ok())
        textDebug("could not load ad picture:" + imageUrl + ": " + reply.error);
    else
        guarded("can't smooth ad",
                [&] { add<rt::Picture>(rt::Image::fromBytes(reply.body))->setScale(pictureScale()); });
}

AdvertRotator::AdvertRotator(const std::vector<AdvertRow>& rows, IURLHandler& urlHandler, const std::string& gameId)
{
    for (const AdvertRow& row : rows)
        adverts.push_back(std::make_shared<Advert>(row, urlHandler, gameId));
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index)
{
    const int count = static_cast<int>(adverts.size());
    if (count == 0)
        return;
    shown_ = index < 0 ? count - 1 : index < count ? index : 0;
    removeChildren();
    addChild(adverts[shown_]);
}

void AdvertRotator::dispose()
{
    textDebug("disposing ad rotator");
    removeFromParent();
    removeChildren();
    adverts.clear();
}

} // namespace host
