#include "host/core/ContentLoader.h"

#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"

namespace host {

ContentLoader::ContentLoader(WhenTooDear whenTooDear) : whenTooDear_(whenTooDear)
{
    // Added before any other listener can be.
    failures_ = addEventListener(rt::LoaderEvent::FAILED, [this](rt::LoaderEvent& event) {
        if (fallBack(event.text))
            event.stopImmediatePropagation();
    });
}

void ContentLoader::loadContent(std::string_view address, rt::LoadOptions options)
{
    packagedCopy_ = FileStorage::packagedCopyOf(address);
    options_ = options;
    watch_.reset();
    if (whenTooDear_ != WhenTooDear::Unwatched && FileStorage::isStored(address))
        watch_.emplace(
            std::string(address), [this] { return content() && ContentGuard::shows(*this); },
            [this, address = std::string(address)](const std::string& cost) { tooDear(address, cost); });
    load(address, options);
}

bool ContentLoader::fallBack(const std::string& reason)
{
    watch_.reset();
    const std::optional<std::string> copy = std::exchange(packagedCopy_, std::nullopt);
    if (!copy)
        return false;
    reportFallBack(*copy, reason);
    load(*copy, options_);
    return true;
}

void ContentLoader::reportFallBack(const std::string& copy, const std::string& reason)
{
    const std::string line = "Using the packaged " + copy + " in place of its download: " + reason;
    textDebug(line);
    rt::reportError(line);
}

void ContentLoader::tooDear(const std::string& address, const std::string& cost)
{
    const std::string reason = cost + "; " + FileStorage::setAside(address);
    // One that is hidden now may have been put aside for something else, which a new load would disturb.
    if (whenTooDear_ == WhenTooDear::PackagedNow && ContentGuard::shows(*this) && fallBack(reason))
        return;
    watch_.reset();
    const std::string line = reason + (packagedCopy_ ? ", and the packaged copy shows from the next start" : "");
    textDebug(line);
    rt::reportError(line);
}

} // namespace host
