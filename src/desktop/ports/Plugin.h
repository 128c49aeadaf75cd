#pragma once

#include <filesystem>

namespace desktop {

/// The function that a plug-in exports by that name. The library is never closed: what it starts, such as threads and
/// exit handlers, may last as long as the process. Throws `std::runtime_error` when the file or the name is missing,
/// or the file is damaged.
void* pluginEntry(const std::filesystem::path& file, const char* name);

} // namespace desktop
