#include "runtime/net/Fetch.h"

#include "runtime/net/Url.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"

namespace rt {
namespace {

constexpr std::string_view STORAGE_PREFIX = "storage:";

Reply readFile(std::string_view address)
{
    try {
        return {.body = isPackageAddress(address) ? package().read(address)
                                                  : appStorage().read(address.substr(STORAGE_PREFIX.size()))};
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

Subscription fetch(std::string_view address, ReplyHandler onReply)
{
    if (isWebAddress(address))
        return http().send({.url = std::string(address)}, std::move(onReply));
    return scheduler().after(Milliseconds(0), [address = std::string(address), onReply = std::move(onReply)] {
        onReply.callGuarded(readFile(address));
    });
}

} // namespace rt
