#pragma once

#include "host/core/ContentGuard.h"
#include "runtime/modules/Loader.h"

namespace host {

/// Loads modules that a download may have replaced, or from a web address. When the download is refused or damaged it
/// says so and loads the packaged copy, so that no update can lock the player out. Its listeners hear only how the last
/// attempt ended.
class ContentLoader : public rt::Loader
{
public:
    /// What becomes of a download that costs the main thread more than `ContentGuard` allows while it shows. A module
    /// from a web address shows on in either case, and is refused from then on.
    enum class WhenTooDear {
        /// Nothing: the owner shows what it makes of the module, and watches that.
        Unwatched,
        /// It is set aside, and the packaged copy is loaded in its place at once if it shows; otherwise as below.
        PackagedNow,
        /// It is set aside, and the packaged copy shows from the next start: one whose code has begun to run, or that
        /// its owner has begun to use, is not swapped under it.
        PackagedNextStart,
    };

    explicit ContentLoader(WhenTooDear whenTooDear = WhenTooDear::Unwatched);

    /// `address` is what `FileStorage::getFilePath` gave.
    void loadContent(std::string_view address, rt::LoadOptions options = {});
    /// Gives up a download, also one that has loaded but is of no use, and starts on the packaged copy. False when the
    /// module was no download, or the package has no copy of it.
    bool fallBack(const std::string& reason);
    /// Says, to the log and to the owner, that the packaged `copy` takes the place of its download, and why.
    static void reportFallBack(const std::string& copy, const std::string& reason);

private:
    void unwatch();
    void tooDear(const std::string& address, const std::string& cost);

    WhenTooDear whenTooDear_;
    std::optional<std::string> packagedCopy_;
    rt::LoadOptions options_;
    rt::Subscription failures_;
    std::optional<ContentGuard::Watch> watch_;
};

} // namespace host
