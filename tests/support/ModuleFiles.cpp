#include "support/ModuleFiles.h"

#include "runtime/display/Shape.h"

#include <zip.h>

namespace test {

std::string packModule(const ModuleFiles& files)
{
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    zip_source_keep(memory);
    for (const auto& [name, bytes] : files) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);

    zip_stat_t stat;
    zip_source_stat(memory, &stat);
    std::string packed(stat.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, packed.data(), packed.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return packed;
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
