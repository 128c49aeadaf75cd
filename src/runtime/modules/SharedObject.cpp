#include "runtime/modules/SharedObject.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rt {
namespace {

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

SharedObject::SharedObject(std::string_view bytes) : file_(memfd_create("mirebloom-module", MFD_CLOEXEC))
{
    const bool written = file_ >= 0 && writeAll(file_, bytes);
    handle_ = written ? dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle_) {
        const std::string reason = written ? dlerror() : std::strerror(errno);
        close(file_);
        throw std::runtime_error("its code cannot be loaded (" + reason + ")");
    }
}

SharedObject::~SharedObject()
{
    dlclose(handle_);
    // Code that was built so that it cannot be unloaded keeps its path for good.
    if (!dlopen(path().c_str(), RTLD_NOW | RTLD_NOLOAD))
        close(file_);
}

void* SharedObject::function(const char* name) const
{
    void* found = dlsym(handle_, name);
    if (!found)
        throw std::runtime_error(std::string("its code has no entry ") + name);
    return found;
}

std::string SharedObject::path() const
{
    return "/proc/self/fd/" + std::to_string(file_);
}

} // namespace rt
