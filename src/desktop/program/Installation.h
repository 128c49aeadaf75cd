#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// Where the program's files are. They are found from the executable, so an installation can be moved.
class Installation
{
public:
    Installation();

    std::filesystem::path package() const;
    std::filesystem::path libraries() const;
    /// $XDG_DATA_HOME, or its default.
    static std::filesystem::path dataHome();

    /// The file that `--build` or `--device` means: a plain word names one that came with the program.
    std::filesystem::path buildFile(const std::string& nameOrFile, const std::string& extension) const;

private:
    std::filesystem::path prefix_;
};

} // namespace desktop
