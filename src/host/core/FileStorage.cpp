/*
 * Maps content names to flat names in the app storage and back, so that a downloaded copy can
 * stand in for a packaged file. Storing and finding go through the same flattening, which is what
 * lets a stored file be found again.
 */
#include "host/core/FileStorage.h"

#include "runtime/base/Text.h"
#include "runtime/net/Fetch.h"

namespace host {

std::string FileStorage::getFilePath(std::string_view name)
{
    const std::string flat = flatName(name);
    return getStorageDirectory().exists(flat) ? rt::appStorageAddress(flat) : std::string(name);
}

std::optional<std::string> FileStorage::packagedCopyOf(std::string_view address)
{
    const std::string storage = rt::appStorageAddress("");
    if (!address.starts_with(storage))
        return std::nullopt;
    const std::string flat(address.substr(storage.size()));
    if (rt::package().exists(flat))
        return flat;
    // Any "_" of a flat name may have been a "/".
    for (std::size_t at = flat.find('_'); at != flat.npos; at = flat.find('_', at + 1)) {
        // Each try puts back one slash in a fresh copy, since flattening replaced only the first:
        // "a_b_c" is tried as "a/b_c", then as "a_b/c".
        if (std::string name = std::string(flat).replace(at, 1, "/"); rt::package().exists(name))
            return name;
    }
    return std::nullopt;
}

bool FileStorage::isStored(std::string_view address)
{
    return address.starts_with(rt::appStorageAddress(""));
}

std::string FileStorage::setAside(std::string_view address)
{
    // The clamp keeps substr from throwing on an address shorter than the storage prefix.
    const std::string name(address.substr(std::min(address.size(), rt::appStorageAddress("").size())));
    return getStorageDirectory().setAside(name, "too-slow");
}

void FileStorage::storeFile(std::string_view name, std::string_view bytes)
{
    getStorageDirectory().write(flatName(name), bytes);
}

std::string FileStorage::flatName(std::string_view name)
{
    return rt::replaceFirst(rt::replaceFirst(name, "/", "_"), "\\", "_");
}

} // namespace host
