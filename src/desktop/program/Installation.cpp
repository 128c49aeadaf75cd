/*
 * Works out the program's paths from a prefix that is two levels above the executable:
 * /opt/m/bin/program gives /opt/m.
 */
#include "desktop/program/Installation.h"

#include <QFile>
#include <QStandardPaths>

namespace desktop {

namespace fs = std::filesystem;

Installation::Installation() : prefix_(fs::read_symlink("/proc/self/exe").parent_path().parent_path()) {}

fs::path Installation::package() const
{
    return prefix_ / MIREBLOOM_PACKAGE_DIR;
}

fs::path Installation::libraries() const
{
    return prefix_ / MIREBLOOM_LIBRARY_DIR;
}

fs::path Installation::dataHome()
{
    return QFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filesystemFileName();
}

fs::path Installation::buildFile(const std::string& nameOrFile, const std::string& extension) const
{
    const fs::path own = prefix_ / MIREBLOOM_BUILDS_DIR / (nameOrFile + extension);
    std::error_code ignored;
    // A file that cannot be looked up counts as absent instead of throwing. A word that names no
    // file of the program's own is then taken as a path, without the extension.
    const bool isName = nameOrFile.find('/') == nameOrFile.npos && fs::exists(own, ignored);
    return isName ? own : fs::path(nameOrFile);
}

} // namespace desktop
