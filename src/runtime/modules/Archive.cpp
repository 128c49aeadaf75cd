#include "runtime/modules/Archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace rt {
namespace {

constexpr zip_uint64_t MAX_UNPACKED_BYTES = 192 << 20;
constexpr zip_int64_t MAX_FILES = 10000;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip openZip(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        throw std::runtime_error("not a module archive (" + reason + ")");
    }
    return zip;
}

std::string unpack(zip_t* zip, const zip_stat_t& entry)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading on to the end checks the checksum, and that the entry is no longer than it claims.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw std::runtime_error(std::string(entry.name) + " is damaged");
    return bytes;
}

} // namespace

Archive::Archive(std::string_view zip)
{
    const Zip archive = openZip(zip);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MAX_FILES)
        throw std::runtime_error("the archive holds too many files");

    zip_uint64_t room = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0)
            throw std::runtime_error("the archive's directory is damaged");
        if (entry.size > room)
            throw std::runtime_error(std::string(entry.name) + " unpacks to an absurd size");
        room -= entry.size;
        if (!files_.emplace(entry.name, unpack(archive.get(), entry)).second)
            throw std::runtime_error(std::string(entry.name) + " is in the archive twice");
    }
}

std::string Archive::take(std::string_view name)
{
    const auto found = files_.find(name);
    if (found == files_.end())
        throw std::runtime_error("the archive has no " + std::string(name));
    return std::move(files_.extract(found).mapped());
}

} // namespace rt
