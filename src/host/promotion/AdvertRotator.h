#pragma once

#include "host/core/IURLHandler.h"
#include "runtime/modules/Loader.h"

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
    Advert(AdvertRow row, IURLHandler& urlHandler);

private:
    void loadImage();

    AdvertRow row_;
    rt::Subscriptions listeners_;
};

/// Shows the adverts of a list one at a time, beginning with the first.
class AdvertRotator final : public rt::Container
{
public:
    /// There is at least one row.
    AdvertRotator(const std::vector<AdvertRow>& rows, IURLHandler& urlHandler);

    /// An index below 0 means the last advert, and one past the end the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(shown_ + 1); }
    void dispose();

private:
    std::vector<std::shared_ptr<Advert>> adverts_;
    int shown_ = 0;
};

} // namespace host
