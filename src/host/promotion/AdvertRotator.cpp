#include "host/promotion/AdvertRotator.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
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

Advert::Advert(AdvertRow row, IURLHandler& urlHandler) : row_(std::move(row))
{
    setHandCursor(true);
    listeners_ += addEventListener(rt::PointerEvent::CLICK, [this, &urlHandler] {
        QFGameDataAPI::logStat(QFGameDataAPI::STAT_ADVERT_FOLLOW, row_.id);
        urlHandler.handleURL(SimpleURL::parseString(row_.link));
    });
    loadImage();
}

void Advert::loadImage()
{
    textDebug("loading ad");
    // The list comes from a server, which has no business with the app's own files.
    if (!rt::isWebAddress(row_.imageUrl) && !rt::isPackageAddress(row_.imageUrl)) {
        textDebug("could not load ad picture:" + row_.imageUrl + " is neither on the web nor in the package");
        return;
    }
    const auto loader = add<rt::Loader>();
    loader->setScale(pictureScale());
    listeners_ += loader->addEventListener(rt::LoaderEvent::FAILED, [](const rt::LoaderEvent& event) {
        textDebug("could not load ad picture:" + event.text);
    });
    loader->loadPicture(row_.imageUrl);
}

AdvertRotator::AdvertRotator(const std::vector<AdvertRow>& rows, IURLHandler& urlHandler)
{
    for (const AdvertRow& row : rows)
        adverts_.push_back(std::make_shared<Advert>(row, urlHandler));
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index)
{
    const int count = static_cast<int>(adverts_.size());
    if (count == 0)
        return;
    shown_ = index < 0 ? count - 1 : index < count ? index : 0;
    removeChildren();
    addChild(adverts_[shown_]);
}

void AdvertRotator::dispose()
{
    textDebug("disposing ad rotator");
    removeFromParent();
    removeChildren();
    adverts_.clear();
}

} // namespace host
