#include "host/core/ContentLoader.h"

#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"
#include "runtime/net/Url.h"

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
    unwatch();
    const bool fromOutside = FileStorage::isStored(address) || rt::isWebAddress(address);
    if (whenTooDear_ == WhenTooDear::Unwatched || !fromOutside) {
        load(address, options);
        return;
    }
    if (const std::optional<std::string> cost = ContentGuard::refused(address)) {
        refuse(address, *cost);
        return;
    }
    watch_.emplace(
        std::string(address), [this] { return content() && ContentGuard::shows(*this); },
        [this, address = std::string(address)](const std::string& cost) { tooDear(address, cost); });
    // All that reading it takes, and what its owner makes of it, counts from here.
    watch_->showing(*this);
    load(address, options);
}

void ContentLoader::unwatch()
{
    watch_.reset();
    setTally(nullptr);
}

bool ContentLoader::fallBack(const std::string& reason)
{
    unwatch();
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

/// A module from a web address has no file to set aside, and no packaged copy: it shows on, as one whose owner uses it
/// must, but is refused when it is asked for again while the program runs.
void ContentLoader::tooDear(const std::string& address, const std::string& cost)
{
    std::string line;
    if (FileStorage::isStored(address)) {
        const std::string reason = cost + "; " + FileStorage::setAside(address);
        // One that is hidden now may have been put aside for something else, which a new load would disturb.
        if (whenTooDear_ == WhenTooDear::PackagedNow && ContentGuard::shows(*this) && fallBack(reason))
            return;
        line = reason + (packagedCopy_ ? ", and the packaged copy shows from the next start" : "");
    } else {
        line = cost + "; it is not loaded again while the program runs";
        ContentGuard::refuseFromNowOn(address, line);
    }
    unwatch();
    textDebug(line);
    rt::reportError(line);
}

} // namespace host
