// A font that an overlay carries. The reader of its tables judges it before the font library sees it; a font that it
// lets through is registered with the library as the graphics port does, and must cost no more than the budgets of
// fonts say: neither in the heap nor in the main thread's time. Then the library itself opens what it was handed, and
// must find no more than the reader counted: no more faces or glyphs, no glyph of more points, and no pictures of
// glyphs, variations or kerning left.

#include "Headless.h"
#include "Watch.h"
#include "desktop/ports/QtGraphics.h"
#include "runtime/base/Budgets.h"
#include "runtime/media/FontFile.h"
#include "runtime/storage/Folder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

/// What registered fonts may hold, and the bytes handed to the library besides, with a few MiB for the library's own
/// buffers while it reads a face.
constexpr std::uint64_t FONT_HEAP_BYTES = rt::budget::FONTS_BYTES + rt::budget::FONT_BYTES + 4 * rt::budget::MiB;

/// The font library reads its configuration and the system's fonts on first use, which no input should be charged for.
void warmUp()
{
    const std::string font =
        rt::Folder("/usr/share/fonts/truetype/liberation2").read("LiberationSans-Regular.ttf", rt::budget::FONT_BYTES);
    desktop::QtGraphics graphics;
    graphics.registerFont(font);
}

[[noreturn]] void miscounted(const char* what, unsigned long long found, unsigned long long counted)
{
    std::fprintf(stderr, "\nmiscounted: the font library finds %s %llu, where the reader counted %llu\n", what, found,
                 counted);
    std::abort();
}

/// Opens each face of what the library was handed, and loads each of its glyphs' outlines unscaled, as drawing does.
void holdAgainstTheLibrary(const std::string& font, const rt::FontInfo& counted)
{
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    const auto* bytes = reinterpret_cast<const FT_Byte*>(font.data());
    const auto size = static_cast<FT_Long>(font.size());
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, size, -1, &face) != 0)
        return;
    const FT_Long faces = face->num_faces;
    FT_Done_Face(face);
    if (static_cast<std::uint64_t>(faces) > counted.faces)
        miscounted("faces", faces, counted.faces);
    std::uint64_t glyphs = 0;
    for (FT_Long index = 0; index < faces; ++index) {
        if (FT_New_Memory_Face(library, bytes, size, index, &face) != 0)
            continue;
        glyphs += static_cast<std::uint64_t>(face->num_glyphs);
        if (FT_HAS_COLOR(face) || FT_HAS_MULTIPLE_MASTERS(face) || face->num_fixed_sizes > 0 || FT_HAS_KERNING(face))
            miscounted("tables of pictures, variations or kerning", 1, 0);
        for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph)
            if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0 &&
                face->glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
                static_cast<std::uint64_t>(face->glyph->outline.n_points) > rt::budget::FONT_GLYPH_POINTS)
                miscounted("points of a glyph", face->glyph->outline.n_points, rt::budget::FONT_GLYPH_POINTS);
        FT_Done_Face(face);
    }
    if (glyphs > counted.glyphs)
        miscounted("glyphs", glyphs, counted.glyphs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool warm = (fuzz::runningRuntime(), warmUp(), true);
    (void)warm;
    const std::string bytes = fuzz::bytesOf(data, size);
    bool registered = false;
    {
        const fuzz::Watch watch({FONT_HEAP_BYTES});
        {
            // Its own, so that every input is judged alone and leaves no font registered behind.
            desktop::QtGraphics graphics;
            try {
                graphics.registerFont(bytes);
                registered = true;
            } catch (const std::runtime_error& error) {
                fuzz::noteRefusal(error.what());
            }
        }
        watch.check("judging and registering a font");
    }
    if (registered)
        holdAgainstTheLibrary(rt::textFont(bytes), rt::inspectFont(bytes));
    return 0;
}
