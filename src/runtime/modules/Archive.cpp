/*
 * Opens a zip through libzip and offers its files as blobs that unpack on demand. Construction
 * judges every size in the directory against the budgets, then unpacks each entry once as a trial
 * before storing a blob for it. The blobs share the open zip, which therefore outlives the archive
 * object for as long as one of them is kept.
 */
#include "runtime/modules/Archive.h"

#include "runtime/base/Budgets.h"
#include "runtime/modules/SharedObject.h"

#include <zip.h>

#include <array>
#include <span>
#include <stdexcept>

namespace rt {
namespace {

/// The package's own files are the program's. A module's code runs only when the publisher has signed it.
std::uint64_t largestFile(std::string_view name, bool isOfPackage)
{
    if (isOfPackage)
        return budget::PACKAGED_FILE_BYTES;
    return name == SharedObject::FILE_NAME ? budget::CODE_BYTES : budget::UNPACKED_FILE_BYTES;
}

} // namespace

/// An open archive, shared by the blobs of its files.
class Archive::Zip
{
public:
    explicit Zip(std::string bytes) : bytes_(std::move(bytes))
    {
        // The first zero tells libzip not to free the buffer, which it reads in place, so bytes_
        // must stay unchanged and outlive zip_.
        open(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr));
    }

    explicit Zip(Folder::Stream file)
    {
        zip_source_t* source = zip_source_filep_create(file.get(), 0, -1, nullptr);
        // A source that was made owns the stream and closes it; without one, the stream must still
        // be closed here.
        if (source)
            std::ignore = file.release();
        open(source);
    }

    std::vector<zip_stat_t> directory() const
    {
        const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
        // The count is judged before the vector is sized by it.
        if (static_cast<std::uint64_t>(count) > budget::ARCHIVE_FILES)
            budget::overBudget("the archive", "holds", budget::ARCHIVE_FILES, "files");
        std::vector<zip_stat_t> entries(count);
        for (zip_int64_t index = 0; index < count; ++index)
            if (zip_stat_index(zip_.get(), index, 0, &entries[index]) != 0)
                throw std::runtime_error("the archive's directory is damaged");
        return entries;
    }

    void check(const zip_stat_t& entry) const
    {
        std::array<char, 32 << 10> scratch;
        unpackThrough(scratch, entry);
    }

    std::string unpack(const zip_stat_t& entry) const
    {
        std::string bytes(entry.size, '\0');
        unpackThrough(bytes, entry);
        return bytes;
    }

private:
    void open(zip_source_t* source)
    {
        zip_error_t error;
        zip_error_init(&error);
        // An opened zip owns the source; after a failure it is still the caller's, hence the free
        // below. A null source fails here too.
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!zip_) {
            zip_source_free(source);
            throw std::runtime_error("not a module archive (" + reason + ")");
        }
    }

    /// Fills the buffer as many times over as it takes.
    void unpackThrough(std::span<char> buffer, const zip_stat_t& entry) const
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                      zip_fclose);
        bool whole = file != nullptr;
        for (zip_uint64_t left = entry.size; whole && left > 0;) {
            // With the 32 KiB scratch of check, an entry of 70 KiB is read as 32, 32 and 6; unpack
            // passes a buffer of the entry's size and fills it once. An empty buffer would never
            // end the loop unless the entry is empty too.
            const zip_uint64_t count = std::min<zip_uint64_t>(left, buffer.size());
            whole = zip_fread(file.get(), buffer.data(), count) == static_cast<zip_int64_t>(count);
            left -= count;
        }
        // Reading on to the end checks the checksum, and that the entry is no longer than it claims.
        if (char beyond = 0; !whole || zip_fread(file.get(), &beyond, 1) != 0)
            throw std::runtime_error(std::string(entry.name) + " is damaged");
    }

    std::string bytes_;
    // Declared after bytes_, so it is destroyed before the buffer that it reads.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

Archive::Archive(std::string zip) : Archive(std::make_shared<Zip>(std::move(zip)), false) {}

Archive::Archive(Folder::Stream file, bool isOfPackage) : Archive(std::make_shared<Zip>(std::move(file)), isOfPackage)
{
}

Archive::Archive(const std::shared_ptr<Zip>& zip, bool isOfPackage) : isOfPackage_(isOfPackage)
{
    // All of the directory is judged before anything is unpacked.
    const std::vector<zip_stat_t> directory = zip->directory();
    zip_uint64_t room = budget::UNPACKED_MODULE_BYTES;
    for (const zip_stat_t& entry : directory) {
        const std::uint64_t largest = largestFile(entry.name, isOfPackage);
        if (entry.size > largest)
            budget::overBudget(entry.name, "unpacks to", largest, "bytes");
        // Comparing with what is left keeps the subtraction from wrapping: with room for 10 bytes,
        // a file of 6 leaves 4, and a second of 5 is refused.
        if (entry.size > room)
            budget::overBudget("the archive", "unpacks to", budget::UNPACKED_MODULE_BYTES, "bytes");
        room -= entry.size;
    }
    for (const zip_stat_t& entry : directory) {
        zip->check(entry);
        // The entry's name pointer belongs to the zip, which the lambda keeps open.
        if (!entries_.emplace(entry.name, Blob([zip, entry] { return zip->unpack(entry); })).second)
            throw std::runtime_error(std::string(entry.name) + " is in the archive twice");
    }
}

std::vector<std::string> Archive::names() const
{
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& entry : entries_)
        all.push_back(entry.first);
    return all;
}

const Blob& Archive::file(std::string_view name) const
{
    const auto found = entries_.find(name);
    if (found == entries_.end())
        throw std::runtime_error("the archive has no " + std::string(name));
    return found->second;
}

Blob Archive::take(std::string_view name)
{
    // Copied before the erase, which ends the reference that file returns; file has thrown by now
    // if the name is missing.
    Blob taken = file(name);
    entries_.erase(entries_.find(name));
    return taken;
}

Archive::Files Archive::files() const
{
    Files all;
    // Holds every file in memory at once, at most the budget for an unpacked module in all.
    for (const auto& [name, blob] : entries_)
        all.emplace(name, blob.read());
    return all;
}

} // namespace rt
