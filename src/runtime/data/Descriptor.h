#pragma once

#include "runtime/base/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace rt {

/// The application descriptor: what one build of the program is. Missing elements are empty; every text is as written.
struct Descriptor
{
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Throws `std::runtime_error`, saying what is wrong.
    static Descriptor parse(std::string_view xml);

    /// 600 x 1024 when the aspect ratio is "portrait", otherwise 1024 x 600.
    Size designSize() const;

    /// Never empty, and fit to be a folder's name.
    std::string id;
    std::string versionNumber;
    std::string renderMode;
    std::string aspectRatio;
    /// The localized description texts by their language; of two with one language, the later.
    Table description;
    /// Addresses and keys by name.
    Table settings;
};

/// The descriptor of the running application.
const Descriptor& descriptor();

} // namespace rt
