#include "desktop/ports/Plugin.h"

#include <dlfcn.h>

#include <stdexcept>

namespace desktop {

void* pluginEntry(const std::filesystem::path& file, const char* name)
{
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, name) : nullptr;
    if (!entry)
        throw std::runtime_error(dlerror());
    return entry;
}

} // namespace desktop
