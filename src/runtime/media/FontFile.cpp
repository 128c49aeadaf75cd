#include "runtime/media/FontFile.h"

#include "runtime/base/Budgets.h"
#include "runtime/media/font/Charstrings.h"
#include "runtime/media/font/GlyphOutlines.h"
#include "runtime/media/font/LayoutTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

/// `maxp` gives the number of glyphs after its version.
constexpr std::size_t GLYPHS_AT = 4;
/// `cmap` has a version and a number of encodings, each of which names its platform and script and where its map is.
constexpr std::size_t CMAP_HEADER = 4;
constexpr std::size_t ENCODING_RECORD = 8;
constexpr std::size_t ENCODING_OFFSET_AT = 4;
/// A map of groups, each of its first and last characters and a glyph.
constexpr std::size_t GROUP = 12;
/// A map of two bytes, whose first bytes each lead to a run of second ones: as many characters as two bytes can be.
constexpr std::uint64_t TWO_BYTE_CHARACTERS = 1 << 16;

using font::Bytes;
using font::damaged;
using font::FaceTables;
using font::Table;

/// Reads one face after another into the sum, which is judged after each step.
class FontReader
{
public:
    explicit FontReader(std::string_view bytes) : bytes_(bytes) { add({.bytes = bytes.size()}); }

    FontInfo read()
    {
        const std::vector<std::uint64_t> faces = font::faceOffsets(bytes_);
        add({.faces = faces.size()});
        for (const std::uint64_t at : faces)
            readFace(at);
        return info_;
    }

private:
    void add(const FontInfo& more)
    {
        info_ += more;
        checkFonts(info_, "the font");
    }

    /// Each face's glyphs are counted from every table that the library takes a number of them from, the largest
    /// counted, as its outlines are walked; its layout tables are judged before its maps are read.
    void readFace(std::uint64_t at)
    {
        const FaceTables tables(bytes_, at);
        if (tables.find("CFF2") != nullptr)
            damaged("has outlines that vary (CFF2), which no text needs");
        const Table* cff = tables.find("CFF ");
        const bool truetype = tables.find("glyf") != nullptr;
        if (cff == nullptr && !truetype)
            damaged("has no outlines");
        std::uint64_t glyphs = bytes_.u16(tables.get("maxp").at + GLYPHS_AT);
        if (cff != nullptr)
            glyphs = std::max(glyphs, font::countCharstrings(bytes_, *cff));
        if (truetype)
            glyphs = std::max(glyphs, font::countGlyphOutlines(bytes_, tables));
        add({.glyphs = glyphs});
        if (cff != nullptr)
            font::walkCharstrings(bytes_, *cff, operators_);
        if (truetype)
            font::walkGlyphOutlines(bytes_, tables);
        font::walkLayoutTables(bytes_, tables);
        readCharacterMaps(tables.get("cmap"));
    }

    void readCharacterMaps(const Table& cmap)
    {
        const std::uint64_t encodings = bytes_.u16(cmap.at + 2);
        bytes_.need(cmap.at + CMAP_HEADER, encodings * ENCODING_RECORD);
        for (std::uint64_t index = 0; index < encodings; ++index) {
            const std::uint64_t record = cmap.at + CMAP_HEADER + index * ENCODING_RECORD;
            readCharacterMap(cmap.at + bytes_.u32(record + ENCODING_OFFSET_AT));
        }
    }

    /// Counts the characters of one map. Every range counts at least one, so that the work of reading them stays in
    /// proportion to what they add, however many encodings name the same map.
    void readCharacterMap(std::uint64_t at)
    {
        switch (bytes_.u16(at)) {
        case 0:
            bytes_.need(at, 6 + 256);
            return add({.characters = 256});
        case 2:
            return add({.characters = TWO_BYTE_CHARACTERS});
        case 4:
            return readSegments(at);
        case 6:
            return add({.characters = entries(at + 8, 2, 2)});
        case 8:
            return readGroups(at + 8204);
        case 10:
            return add({.characters = entries(at + 16, 4, 2)});
        case 12:
        case 13:
            return readGroups(at + 12);
        case 14:
            return; // Variants of characters that other maps have.
        default:
            damaged("has a character map of an unknown kind");
        }
    }

    /// A count of `countBytes` at `at`, of entries of `size` bytes that follow it.
    std::uint64_t entries(std::uint64_t at, std::size_t countBytes, std::uint64_t size) const
    {
        const std::uint64_t count = bytes_.number(at, countBytes);
        bytes_.need(at + countBytes, count * size);
        return count;
    }

    void readSegments(std::uint64_t at)
    {
        const std::uint64_t segments = bytes_.u16(at + 6) / 2;
        const std::uint64_t ends = at + 14;
        const std::uint64_t starts = ends + 2 * segments + 2;
        bytes_.need(ends, 8 * segments + 2);
        for (std::uint64_t index = 0; index < segments; ++index)
            add({.characters = range(bytes_.u16(starts + 2 * index), bytes_.u16(ends + 2 * index))});
    }

    void readGroups(std::uint64_t at)
    {
        const std::uint64_t groups = entries(at, 4, GROUP);
        for (std::uint64_t index = 0; index < groups; ++index) {
            const std::uint64_t group = at + 4 + index * GROUP;
            add({.characters = range(bytes_.u32(group), bytes_.u32(group + 4))});
        }
    }

    static std::uint64_t range(std::uint64_t first, std::uint64_t last)
    {
        if (last < first)
            damaged("maps a range that ends before it begins");
        return last - first + 1;
    }

    Bytes bytes_;
    FontInfo info_;
    std::uint64_t operators_ = 0;
};

} // namespace

FontInfo& FontInfo::operator+=(const FontInfo& other)
{
    bytes += other.bytes;
    faces += other.faces;
    glyphs += other.glyphs;
    characters += other.characters;
    return *this;
}

FontInfo inspectFont(std::string_view bytes)
{
    return FontReader(bytes).read();
}

void checkFonts(const FontInfo& fonts, std::string_view what)
{
    if (fonts.bytes > budget::FONT_BYTES)
        budget::overBudget(what, "holds", budget::FONT_BYTES, "bytes");
    if (fonts.faces > budget::FONT_FACES)
        budget::overBudget(what, "holds", budget::FONT_FACES, "faces");
    if (fonts.glyphs > budget::FONT_GLYPHS)
        budget::overBudget(what, "holds", budget::FONT_GLYPHS, "glyphs");
    if (fonts.characters > budget::FONT_CHARACTERS)
        budget::overBudget(what, "maps", budget::FONT_CHARACTERS, "characters");
}

} // namespace rt
