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
    Stream open(std::string_view name) const;
    /// Replaces the file in one step, so that whatever happens it is the old one or the new. Throws like `read`.
    void write(std::string_view name, std::string_view bytes) const;
    /// A write that is cut off by a kill leaves its draft behind. This clears those away, at any depth, and never
    /// fails.
    void removeAbandonedDrafts() const;
    /// Does nothing when there is no such file. Throws like `read`.
    void remove(std::string_view name) const;
    /// Moves a file that cannot be used out of the way, beside any set aside before, and keeps it for whoever wants to
    /// mend it. Never fails: says what became of the file, for the line that reports it.
    std::string setAside(std::string_view name) const;

private:
    std::filesystem::path root_;
};

/// The files that came with the program.
const Folder& package();
/// The application's own files, downloads among them.
const Folder& appStorage();
const Folder& documents();

} // namespace rt
