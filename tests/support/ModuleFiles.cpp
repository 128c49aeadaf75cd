/*
 * Builds modules and pictures in memory for tests. What sceneModule gives can be handed to
 * packModule, which stores the files in a zip archive and reads its bytes back.
 */
#include "support/ModuleFiles.h"

#include "runtime/display/Shape.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace test {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Reads the error from the archive, so it must be called before that is closed or discarded.
[[noreturn]] void refuse(const std::string& step, zip_t* zip)
{
    throw std::runtime_error("cannot pack the module: " + step + " (" + zip_strerror(zip) + ")");
}

} // namespace

std::string packModule(const ModuleFiles& files)
{
    // The archive writes into the memory as it closes, so both hold the memory; each owner lets go on every path.
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    if (!memory)
        throw std::runtime_error("cannot pack the module: no memory for it");
    Zip zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip)
        throw std::runtime_error("cannot pack the module: the archive cannot be opened");
    // The archive takes over one reference to the source and drops it when it closes. This second
    // one belongs to `memory`, and keeps the bytes readable after that.
    zip_source_keep(memory.get());

    // The sources only point to the bytes in `files`, which are read when the archive closes, so
    // `files` must stay unchanged until then.
    for (const auto& [name, bytes] : files) {
        // Until it is added, the file's source is ours to free.
        Source file(zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0), zip_source_free);
        const zip_int64_t index = file ? zip_file_add(zip.get(), name.c_str(), file.get(), 0) : -1;
        if (index < 0)
            refuse("adding " + name, zip.get());
        // Once added, the source belongs to the archive, and freeing it here too would free it
        // twice.
        std::ignore = file.release();
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    }
    if (zip_close(zip.get()) != 0)
        refuse("closing it", zip.get());
    // A successful close has freed the archive, so its owner must let go. After a failed one it
    // still exists, and zip_discard frees it.
    std::ignore = zip.release();

    zip_stat_t stat;
    std::string packed;
    if (zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0) {
        packed.resize(stat.size);
        const zip_int64_t read = zip_source_read(memory.get(), packed.data(), packed.size());
        zip_source_close(memory.get());
        // A failed read gives -1, which is refused here just as a short one is.
        if (read == static_cast<zip_int64_t>(packed.size()))
            return packed;
    }
    throw std::runtime_error("cannot pack the module: its bytes cannot be read back");
}

ModuleFiles sceneModule(const std::string& symbols)
{
    return {{"module.xml", R"(<module width="1024" height="600" root="main"/>)"},
            {"main.scene.xml", "<scene>" + symbols + "</scene>"}};
}

std::string plainJpeg(rt::Size size, rt::Color color)
{
    rt::Bitmap bitmap(size);
    rt::Shape({0, 0, size.width, size.height}, color).drawInto(bitmap);
    return bitmap.encodeJpeg(95);
}

} // namespace test
