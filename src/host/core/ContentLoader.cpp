#include "host/core/ContentLoader.h"

#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"

namespace host {

ContentLoader::ContentLoader()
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
    load(address, options);
}

bool ContentLoader::fallBack(const std::string& reason)
{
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

} // namespace host
