#include "host/core/FileStorage.h"

#include "runtime/base/Text.h"
#include "runtime/net/Fetch.h"

namespace host {

std::string FileStorage::getFilePath(std::string_view name)
{
    const std::string flat = flatName(name);
    return getStorageDirectory().exists(flat) ? rt::appStorageAddress(flat) : std::string(name);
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
