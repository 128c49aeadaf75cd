#pragma once

#include "host/core/IURLHandler.h"
#include "runtime/display/Container.h"
#include "runtime/net/Http.h"

namespace host {

/// One `advert` element of an advert list.
struct AdvertRow
{
    std::string id;
    /// A web address, or a file of the package.
    std::string imageUrl;
    std::string link;
};

/// The picture of another app, which opens that app's store page. It starts loading at once, and stays empty when the
/// picture cannot be had.
class Advert final : public rt::Container
{
public:
    Advert(const AdvertRow& row, IURLHandler& urlHandler, std::string forGame);

    void loadImage();

    const std::string id;
    const std::string imageUrl;
    const std::string link;
    /// The game in which it is shown.
    const std::string gameId;

private:
    void onImage(const rt::Reply& reply);

    rt::Subscription taps_;
    rt::Subscription request_;
};

/// Shows the adverts of a list one at a time, beginning with the first.
class AdvertRotator final : public rt::Container
{
public:
    /// There is at least one row.
    AdvertRotator(const std::vector<AdvertRow>& rows, IURLHandler& urlHandler, const std::string& gameId);

    /// An index below 0 means the last advert, and one past the end the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(shown_ + 1); }
    void dispose();

    std::vector<std::shared_ptr<Advert>> adverts;

private:
    int shown_ = 0;
};

} // namespace host
