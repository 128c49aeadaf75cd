#pragma once

#include "runtime/base/Blob.h"
#include "runtime/storage/Folder.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

/// The files of a module. They stay packed, and are unpacked for each use.
class Archive
{
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    /// Throws `std::runtime_error`, with the reason, unless the bytes are a whole zip archive of a sane size.
    explicit Archive(std::string zip);
    /// The same for an open file, which is left on the disk and read a piece at a time as its files are unpacked. It
    /// stays open, so an update may replace it.
    explicit Archive(Folder::Stream file, bool isOfPackage = false);

    bool isOfPackage() const { return isOfPackage_; }
    bool has(std::string_view name) const { return entries_.contains(name); }
    std::vector<std::string> names() const;
    /// Throws when there is no file of that name.
    const Blob& file(std::string_view name) const;
    /// Takes a file out of the archive. Throws like `file`.
    Blob take(std::string_view name);
    /// All of them, unpacked.
    Files files() const;

private:
    class Zip;

    Archive(const std::shared_ptr<Zip>& zip, bool isOfPackage);

    std::map<std::string, Blob, std::less<>> entries_;
    bool isOfPackage_;
};

} // namespace rt
