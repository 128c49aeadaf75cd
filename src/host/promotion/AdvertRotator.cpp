/*
 * Turns the rows of an advert list into nodes that fetch their own pictures, and shows one of them
 * at a time. Building a rotator builds all its adverts, and each asks for its picture straight
 * away, so hidden ones load too. A picture that arrives goes into an unnamed file, from which a
 * blob reads it back. A tap logs the advert's id and hands its link to the URL handler.
 */
#include "host/promotion/AdvertRotator.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Folder.h"

#include <stdexcept>
#include <unistd.h>

namespace host {

namespace {

constexpr double MAX_PICTURE_SCALE = 100;

/// Keeps the bytes in a file of the app storage that has no name, so that an advert waiting to be shown holds nothing
/// of its picture in memory, whatever the list's length and the pictures' size. The file goes with the last copy of
/// the blob, and with the program.
rt::Blob keptOnDisk(const std::string& bytes)
{
    const std::filesystem::path folder = rt::appStorage().path();
    std::filesystem::create_directories(folder);
    std::string name = (folder / "advert-XXXXXX").string();
    // `mkstemp` replaces the X's in place, so `name` then holds the real path for `unlink`.
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        throw std::runtime_error("the picture cannot be kept on the disk");
    // From here on only the open descriptor keeps the data, so no failure below leaves a file
    // behind.
    unlink(name.c_str());
    std::FILE* const opened = fdopen(descriptor, "w+b");
    if (!opened) {
        // `fdopen` takes over the descriptor only when it succeeds.
        close(descriptor);
        throw std::runtime_error("the picture cannot be kept on the disk");
    }
    const std::shared_ptr<std::FILE> file(opened, [](std::FILE* open) { std::fclose(open); });
    // The flush brings out a full disk here, where it costs one picture, and not at a later read.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0)
        throw std::runtime_error("the picture cannot be kept on the disk");
    return rt::Blob([file, size = bytes.size()] {
        std::string read(size, '\0');
        // Copies of the blob share one file position, so each read goes back to the start first.
        if (std::fseek(file.get(), 0, SEEK_SET) != 0 || std::fread(read.data(), 1, size, file.get()) != size)
            throw std::runtime_error("the picture kept on the disk cannot be read back");
        return read;
    });
}

double pictureScale()
{
    const std::optional<double> scale = ALSettings::getNumber("ads");
    // An empty optional compares below 0 and fails the first test. A scale of 0.5 or 100 is taken;
    // 0 and 101 fall back to 1.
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
    else if (const auto failure = failureOf(
                 [&] { add<rt::Picture>(rt::Image::fromBytes(keptOnDisk(reply.body)))->setScale(pictureScale()); }))
        textDebug("can't smooth ad: " + *failure);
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
    // `dispose` empties the list too, so a late `nextAdvert` changes nothing.
    if (count == 0)
        return;
    // With 3 adverts, -1 gives 2 and 3 gives 0, so `nextAdvert` goes round.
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
