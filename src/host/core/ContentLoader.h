#pragma once

#include "runtime/modules/Loader.h"

namespace host {

/// Loads modules that a download may have replaced. When the download is refused or damaged it says so and loads the
/// packaged copy, so that no update can lock the player out. Its listeners hear only how the last attempt ended.
class ContentLoader : public rt::Loader
{
public:
    ContentLoader();

    /// `address` is what `FileStorage::getFilePath` gave.
    void loadContent(std::string_view address, rt::LoadOptions options = {});
    /// Gives up a download, also one that has loaded but is of no use, and starts on the packaged copy. False when the
    /// module was no download, or the package has no copy of it.
    bool fallBack(const std::string& reason);
    /// Says, to the log and to the owner, that the packaged `copy` takes the place of its download, and why.
    static void reportFallBack(const std::string& copy, const std::string& reason);

private:
    std::optional<std::string> packagedCopy_;
    rt::LoadOptions options_;
    rt::Subscription failures_;
};

} // namespace host
