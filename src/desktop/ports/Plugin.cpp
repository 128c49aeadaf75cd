#include "desktop/ports/Plugin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace desktop {
namespace {

constexpr unsigned char NATIVE_CLASS = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;

/// Throws unless the file is a shared object of this machine's kind whose every loaded segment lies within its length.
/// The loader maps the segments as the file says, and one that reaches past a file cut short, as in a damaged
/// installation, would raise a bus error at its first touch, inside `dlopen` itself.
void checkObject(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(file, error);
    if (error)
        throw std::runtime_error(file.string() + ": " + error.message());
    const std::string damaged = file.string() + " is damaged: ";
    std::ifstream in(file, std::ios::binary);
    ElfW(Ehdr) header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header))
        throw std::runtime_error(damaged + "it is shorter than its header");
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != NATIVE_CLASS ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        throw std::runtime_error(damaged + "it is no shared object of this machine");
    if (header.e_phoff > length || header.e_phnum > (length - header.e_phoff) / sizeof(ElfW(Phdr)))
        throw std::runtime_error(damaged + "its table of segments lies past its end");
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    in.read(reinterpret_cast<char*>(segments.data()),
            static_cast<std::streamsize>(segments.size() * sizeof(ElfW(Phdr))));
    if (!in)
        throw std::runtime_error(damaged + "its table of segments cannot be read");
    for (const ElfW(Phdr) & segment : segments)
        if (segment.p_type == PT_LOAD && (segment.p_offset > length || segment.p_filesz > length - segment.p_offset))
            throw std::runtime_error(damaged + "a segment lies past its end");
}

} // namespace

void* pluginEntry(const std::filesystem::path& file, const char* name)
{
    checkObject(file);
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, name) : nullptr;
    if (!entry)
        throw std::runtime_error(dlerror());
    return entry;
}

} // namespace desktop
