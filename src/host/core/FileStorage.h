#pragma once

#include "runtime/storage/Folder.h"

#include <string>
#include <string_view>

namespace host {

/// Finds content files of which a download may have brought a newer copy. No name leads out of the app storage.
class FileStorage
{
public:
    FileStorage() = delete;

    static const rt::Folder& getStorageDirectory() { return rt::appStorage(); }
    /// The address of the stored copy if there is one; otherwise `name`, which then names the packaged file.
    static std::string getFilePath(std::string_view name);
    /// The packaged file that a stored copy stands in for. Nothing for any other address, or when there is none.
    static std::optional<std::string> packagedCopyOf(std::string_view address);
    /// Whether the address names a file of the app storage: a download, or what a download left.
    static bool isStored(std::string_view address);
    /// Moves the stored file at that address out of the way, for good, and says what became of it. Its tag stays, so
    /// that a content update brings it back only when the server lists another copy.
    static std::string setAside(std::string_view address);
    /// Throws `std::runtime_error` when the file cannot be written or the name is unfit.
    static void storeFile(std::string_view name, std::string_view bytes);
    /// What the stored copy is called: the first "/" and the first "\" each become "_".
    static std::string flatName(std::string_view name);
};

} // namespace host
