#include "runtime/storage/Folder.h"

#include "runtime/base/Budgets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DRAFT_PREFIX = ".draft-";
/// A younger draft may belong to another running copy of the program.
constexpr std::chrono::minutes LONGEST_WRITE{10};

/// Passes on the result of a system call, or throws its error.
template <class Result>
Result checked(Result result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

void writeAll(int handle, std::string_view bytes)
{
    while (!bytes.empty())
        bytes.remove_prefix(checked(TEMP_FAILURE_RETRY(::write(handle, bytes.data(), bytes.size()))));
}

/// A stream of its own over an open file, from where the file's offset is.
Folder::Stream streamOf(int handle)
{
    Folder::Stream stream(::fdopen(checked(::fcntl(handle, F_DUPFD_CLOEXEC, 0)), "rb"), std::fclose);
    if (!stream)
        throw std::bad_alloc();
    return stream;
}

class OpenFile
{
public:
    explicit OpenFile(int handle) : handle_(checked(handle)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(handle_); }

    /// Opening a pipe would wait for its other end, if it were allowed to block.
    static OpenFile forReading(const fs::path& path)
    {
        return OpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    }

    Folder::Stream stream(std::string_view name, std::uint64_t largest) const
    {
        sizeWithin(name, largest);
        return streamOf(handle_);
    }

    std::string readAll(std::string_view name, std::uint64_t largest) const
    {
        std::string bytes(sizeWithin(name, largest), '\0');
        std::size_t filled = 0;
        while (const auto count = checked(TEMP_FAILURE_RETRY(::read(handle_, &bytes[filled], bytes.size() - filled))))
            filled += count;
        bytes.resize(filled);
        return bytes;
    }

    void writeToDisk(std::string_view bytes) const
    {
        writeAll(handle_, bytes);
        checked(::fsync(handle_));
    }

private:
    std::size_t sizeWithin(std::string_view name, std::uint64_t largest) const
    {
        const std::size_t size = sizeOfPlainFile();
        if (size > largest)
            budget::overBudget(name, "holds", largest, "bytes");
        return size;
    }

    /// Throws for any other kind of file.
    std::size_t sizeOfPlainFile() const
    {
        struct stat status = {};
        checked(::fstat(handle_, &status));
        if (!S_ISREG(status.st_mode))
            throw std::system_error(
                std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported));
        return status.st_size;
    }

    int handle_;
};

/// Makes a renaming last through a loss of power. Not every file system can, and the file is whole either way.
void syncFolder(const fs::path& folder)
{
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

void replaceFile(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = path.parent_path();
    fs::create_directories(folder);
    std::string draftName = folder / (std::string(DRAFT_PREFIX) + "XXXXXX");
    const OpenFile draft(::mkostemp(draftName.data(), O_CLOEXEC));
    try {
        draft.writeToDisk(bytes);
        fs::rename(draftName, path);
    } catch (const std::system_error&) {
        ::unlink(draftName.c_str());
        throw;
    }
    syncFolder(folder);
}

/// Runs `operation` on the file's path, and words its failure for a person.
template <class Operation>
auto withFile(const Folder& folder, std::string_view name, const std::string& verb, Operation operation)
{
    const auto path = folder.resolve(name);
    if (!path)
        throw std::runtime_error("cannot " + verb + " \"" + std::string(name) + "\": it names no file in " +
                                 folder.path().string());
    try {
        return operation(*path);
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot " + verb + " " + path->string() + ": " + error.code().message());
    }
}

} // namespace

std::optional<fs::path> Folder::resolve(std::string_view name) const
{
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.find('\0') != std::string_view::npos || relative.is_absolute() || !relative.has_filename() ||
        relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return root_ / relative;
}

bool Folder::exists(std::string_view name) const
{
    const auto path = resolve(name);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::string Folder::read(std::string_view name, std::uint64_t largest) const
{
    return withFile(*this, name, "read",
                    [&](const fs::path& path) { return OpenFile::forReading(path).readAll(name, largest); });
}

Folder::Stream Folder::open(std::string_view name, std::uint64_t largest) const
{
    return withFile(*this, name, "read",
                    [&](const fs::path& path) { return OpenFile::forReading(path).stream(name, largest); });
}

std::optional<std::string> Folder::tryRead(std::string_view name, std::uint64_t largest) const
{
    try {
        return read(name, largest);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Folder::write(std::string_view name, std::string_view bytes) const
{
    withFile(*this, name, "write", [bytes](const fs::path& path) { replaceFile(path, bytes); });
}

void Folder::removeAbandonedDrafts() const
{
    const auto tooOld = fs::file_time_type::clock::now() - LONGEST_WRITE;
    std::error_code walking;
    for (fs::recursive_directory_iterator entry(root_, walking), end; !walking && entry != end;
         entry.increment(walking)) {
        std::error_code ignored;
        if (entry->path().filename().string().starts_with(DRAFT_PREFIX) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < tooOld)
            fs::remove(entry->path(), ignored);
    }
}

void Folder::remove(std::string_view name) const
{
    withFile(*this, name, "remove", [](const fs::path& path) { fs::remove(path); });
}

Folder::Draft Folder::draft() const
{
    return withFile(*this, std::string(DRAFT_PREFIX) + "XXXXXX", "write", [this](const fs::path& path) {
        fs::create_directories(root_);
        std::string name = path;
        const int handle = checked(::mkostemp(name.data(), O_CLOEXEC));
        return Draft(*this, name, handle);
    });
}

Folder::Draft::Draft(const Folder& folder, fs::path path, int handle)
    : folder_(folder), path_(std::move(path)), handle_(handle)
{
}

Folder::Draft::Draft(Draft&& other) noexcept
    : folder_(other.folder_), path_(std::exchange(other.path_, {})), handle_(std::exchange(other.handle_, -1))
{
}

Folder::Draft::~Draft()
{
    if (handle_ >= 0)
        ::close(handle_);
    if (!path_.empty())
        ::unlink(path_.c_str());
}

void Folder::Draft::append(std::string_view bytes)
{
    try {
        writeAll(handle_, bytes);
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot write " + path_.string() + ": " + error.code().message());
    }
}

void Folder::Draft::keepAs(std::string_view name)
{
    withFile(folder_, name, "write", [this](const fs::path& path) {
        checked(::fsync(handle_));
        fs::create_directories(path.parent_path());
        fs::rename(path_, path);
        path_.clear();
        syncFolder(path.parent_path());
    });
}

Folder::Stream Folder::Draft::openAndForget()
{
    try {
        checked(::lseek(handle_, 0, SEEK_SET));
        Stream stream = streamOf(handle_);
        ::unlink(std::exchange(path_, {}).c_str());
        return stream;
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot read " + path_.string() + ": " + error.code().message());
    }
}

std::string Folder::setAside(std::string_view name, std::string_view why) const
{
    const auto file = resolve(name);
    if (!file)
        return "it cannot be set aside: it names no file in " + root_.string();
    std::error_code error;
    const std::string stem = file->string() + "." + std::string(why);
    std::string aside = stem;
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = stem + "-" + std::to_string(number);
    fs::rename(*file, aside, error);
    return error ? "it cannot be set aside: " + error.message() : "it is kept as " + aside;
}

} // namespace rt
