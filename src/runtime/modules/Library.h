#pragma once

#include "runtime/display/Symbol.h"
#include "runtime/media/Audio.h"
#include "runtime/modules/Archive.h"
#include "runtime/modules/Manifest.h"

#include <list>

namespace rt {

/// The content of a module, read and checked, so that nothing made from it can fail later.
class Library
{
public:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    /// Throws `std::runtime_error`, naming the file and the reason.
    explicit Library(Archive archive);

    Manifest manifest;
    Table<Symbol> symbols;
    /// The nameless symbols that scenes write in place.
    std::list<Symbol> groups;
    Table<std::shared_ptr<const Image>> images;
    Table<std::shared_ptr<const Sound>> sounds;
    /// What is none of the above.
    Archive otherFiles;
};

} // namespace rt
