#include "runtime/net/Fetch.h"

#include "runtime/net/Url.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"

namespace rt {
namespace {

constexpr std::string_view STORAGE_PREFIX = "storage:";

Reply readFile(std::string_view address, std::uint64_t largest)
{
    try {
        return {.body = isPackageAddress(address) ? package().read(address, largest)
                                                  : appStorage().read(address.substr(STORAGE_PREFIX.size()), largest)};
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

} // namespace

std::string appStorageAddress(std::string_view name)
{
    return std::string(STORAGE_PREFIX).append(name);
}

bool isPackageAddress(std::string_view address)
{
    return !isWebAddress(address) && !address.starts_with(STORAGE_PREFIX);
}

Folder::Stream openFile(std::string_view address, std::uint64_t largest)
{
    // The package's own files are of a size that is known when it is made.
    return isPackageAddress(address) ? package().open(address, UINT64_MAX)
                                     : appStorage().open(address.substr(STORAGE_PREFIX.size()), largest);
}

Subscription fetch(std::string_view address, ReplyHandler onReply, std::uint64_t largest)
{
    if (isWebAddress(address))
        return http().send({.url = std::string(address), .largestReply = largest}, std::move(onReply));
    return scheduler().after(Milliseconds(0), [address = std::string(address), onReply = std::move(onReply), largest] {
        onReply.callGuarded(readFile(address, largest));
    });
}

} // namespace rt
