#pragma once

#include "runtime/storage/Folder.h"

#include <memory>

namespace rt {

/// The body of a reply on its way into a folder, for a file that is too large to be held in memory. Each piece goes to
/// the disk as it arrives, and into its digest, so that nothing of it stays in memory; the owner looks at the digest
/// once the reply has ended, and only then puts the file in its place. A download that is dropped leaves nothing.
class Download
{
public:
    /// Throws `std::runtime_error` when the folder cannot be written.
    explicit Download(const Folder& folder);
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download();

    /// Throws `std::runtime_error` when the disk fails.
    void append(std::string_view bytes);
    std::uint64_t size() const { return size_; }
    /// The MD5 of what has arrived so far, in small letters.
    std::string md5() const;
    /// The file for keeping, or for reading once.
    Folder::Draft& file() { return draft_; }

private:
    struct Digest;

    Folder::Draft draft_;
    std::unique_ptr<Digest> digest_;
    std::uint64_t size_ = 0;
};

} // namespace rt
