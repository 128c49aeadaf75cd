#pragma once

#include <map>
#include <string>
#include <string_view>

namespace rt {

/// The unpacked files of a module.
class Archive
{
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    /// Throws `std::runtime_error`, with the reason, unless the bytes are a whole zip archive of a sane size.
    explicit Archive(std::string_view zip);

    const Files& files() const { return files_; }
    bool has(std::string_view name) const { return files_.contains(name); }
    /// Takes a file out of the archive. Throws when there is none of that name.
    std::string take(std::string_view name);

private:
    Files files_;
};

} // namespace rt
