#pragma once

#include "runtime/net/Http.h"

namespace host {

/// Downloads one file of a content update into the app storage. It goes to the disk as it arrives, and takes the old
/// copy's place only once it is whole and its digest is the listed one. Beside it goes its tag, a file that holds the
/// listed digest, by which the next update knows that it is current.
class DailyLevelFileLoader
{
public:
    DailyLevelFileLoader(std::string listedName, std::string listedMd5, int listedSize);
    DailyLevelFileLoader(const DailyLevelFileLoader&) = delete;
    DailyLevelFileLoader& operator=(const DailyLevelFileLoader&) = delete;

    /// The digest of the stored copy; empty when there is none. Throws when the tag cannot be read.
    static std::string readTag(const std::string& file);

    /// The most that the file may hold: its listed size, within the budget of a download.
    std::uint64_t largest() const;

    /// `file` is a name in the app storage. Does nothing while it is downloading. Whatever goes wrong, the stored copy
    /// stays usable.
    void startDownload(const std::string& address, std::string file);
    void cancel();

    bool downloading() const { return downloading_; }
    /// The file and its tag are written.
    bool complete() const { return complete_; }
    /// From 0 to 1, and 1 after a failure too.
    double progress() const { return progress_; }

    const std::string name;
    const std::string md5;
    /// Stands in for the total when the server gives none.
    const int size;
    /// Both are empty until the download starts.
    std::string remotePath;
    std::string localFile;

private:
    void onProgress(std::int64_t received, std::int64_t total);
    void end(const std::optional<std::string>& failure);
    void store(const rt::Reply& reply) const;

    bool downloading_ = false;
    bool complete_ = false;
    double progress_ = 0;
    std::shared_ptr<rt::Download> body_;
    rt::Subscription request_;
};

} // namespace host
