#pragma once

#include "runtime/base/Blob.h"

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
    /// The same for a file of the package, which is left on the disk. It stays open, so an update may replace it.
    static Archive ofPackage(std::string_view name);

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
