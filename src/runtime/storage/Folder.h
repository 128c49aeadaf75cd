#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// A folder that no name can lead out of. It is created by the first write.
class Folder
{
public:
    using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& path() const { return root_; }
    /// Nothing for a name that is empty, absolute, or leads out of the folder.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;

    /// Whether a plain file has that name.
    bool exists(std::string_view name) const;
    /// Throws `std::runtime_error`, naming the file and the reason, also when it holds more than `largest` bytes: each
    /// reader gives the budget of what it reads, so that no file in the folder costs more than real content needs.
    std::string read(std::string_view name, std::uint64_t largest) const;
    /// Nothing where `read` throws.
    std::optional<std::string> tryRead(std::string_view name, std::uint64_t largest) const;
    /// For a file that is read a piece at a time. Throws like `read`.
    Stream open(std::string_view name, std::uint64_t largest) const;
    /// Replaces the file in one step, so that whatever happens it is the old one or the new. Throws like `read`.
    void write(std::string_view name, std::string_view bytes) const;
    /// A write that is cut off by a kill leaves its draft behind. This clears those away, at any depth, and never
    /// fails.
    void removeAbandonedDrafts() const;
    /// Does nothing when there is no such file. Throws like `read`.
    void remove(std::string_view name) const;
    /// Moves a file that cannot be used out of the way, beside any set aside before, and keeps it for whoever wants to
    /// mend it; `why` ends its new name. Never fails: says what became of the file, for the line that reports it.
    std::string setAside(std::string_view name, std::string_view why = "unreadable") const;

    class Draft;
    /// A file to be written a piece at a time, which has no name in the folder until it is kept. Throws like `write`.
    Draft draft() const;

private:
    std::filesystem::path root_;
};

/// A file on its way into a folder, as large as it comes: it is written to the disk as it arrives, and takes its place
/// in one step once it is whole, so that a write that fails or is cut off leaves the old file. One that is never kept
/// is removed with this; one that a kill leaves behind is cleared by `removeAbandonedDrafts`.
class Folder::Draft
{
public:
    Draft(Draft&& other) noexcept;
    Draft& operator=(Draft&&) = delete;
    ~Draft();

    /// Throws `std::runtime_error`, naming the draft and the reason.
    void append(std::string_view bytes);
    /// Replaces the file of that name with what was written, in one step. Throws like `write`.
    void keepAs(std::string_view name);
    /// What was written, for a file that is read once where it lies: the draft is removed at once, and its bytes stay
    /// on the disk while the stream is open. Throws like `append`.
    Stream openAndForget();

private:
    friend class Folder;
    Draft(const Folder& folder, std::filesystem::path path, int handle);

    const Folder& folder_;
    std::filesystem::path path_;
    int handle_;
};

/// The files that came with the program.
const Folder& package();
/// The application's own files, downloads among them.
const Folder& appStorage();
const Folder& documents();

} // namespace rt
