#include "runtime/media/FontFile.h"

#include "runtime/base/Budgets.h"

#include <stdexcept>
#include <string>

namespace rt {
namespace {

/// How a file begins: a font of TrueType outlines, in either of its spellings, one of CFF outlines, or a collection.
constexpr std::uint32_t TRUETYPE = 0x00010000;
constexpr std::string_view APPLE_TRUETYPE = "true";
constexpr std::string_view OPENTYPE = "OTTO";
constexpr std::string_view COLLECTION = "ttcf";

/// A face begins with its version, the number of its tables and three figures for searching them; each table's record
/// has its tag, checksum, offset and length.
constexpr std::size_t FACE_HEADER = 12;
constexpr std::size_t TABLE_RECORD = 16;
constexpr std::size_t TABLE_OFFSET_AT = 8;
constexpr std::size_t TABLE_LENGTH_AT = 12;
/// A collection's header: its tag, version, number of faces, and then each face's offset.
constexpr std::size_t COLLECTION_FACES_AT = 8;
constexpr std::size_t COLLECTION_OFFSETS_AT = 12;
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

[[noreturn]] void damaged(const std::string& reason)
{
    throw std::runtime_error("the font " + reason);
}

/// The file's numbers, which are big-endian; a read past its end is damage.
class Bytes
{
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t number(std::size_t at, std::size_t count) const
    {
        need(at, count);
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < count; ++index)
            value = value << 8 | static_cast<unsigned char>(bytes_[at + index]);
        return value;
    }
    std::uint64_t u16(std::size_t at) const { return number(at, 2); }
    std::uint64_t u32(std::size_t at) const { return number(at, 4); }
    std::string_view tag(std::size_t at) const
    {
        need(at, 4);
        return bytes_.substr(at, 4);
    }
    /// Whether `count` bytes from `at` lie within the file.
    void need(std::uint64_t at, std::uint64_t count) const
    {
        if (at > bytes_.size() || count > bytes_.size() - at)
            damaged("is cut short");
    }

private:
    std::string_view bytes_;
};

/// Reads one face after another into the sum, which is judged after each step.
class FontReader
{
public:
    explicit FontReader(std::string_view bytes) : bytes_(bytes) { add({.bytes = bytes.size()}); }

    FontInfo read()
    {
        if (bytes_.tag(0) != COLLECTION) {
            add({.faces = 1});
            readFace(0);
            return info_;
        }
        const std::uint64_t faces = bytes_.u32(COLLECTION_FACES_AT);
        add({.faces = faces});
        for (std::uint64_t face = 0; face < faces; ++face) {
            const std::uint64_t at = bytes_.u32(COLLECTION_OFFSETS_AT + 4 * face);
            if (bytes_.tag(at) == COLLECTION)
                damaged("holds a collection in a collection");
            readFace(at);
        }
        return info_;
    }

private:
    struct Table
    {
        std::uint64_t at = 0;
        std::uint64_t length = 0;
    };

    void add(const FontInfo& more)
    {
        info_ += more;
        checkFonts(info_, "the font");
    }

    void readFace(std::uint64_t at)
    {
        const std::string_view version = bytes_.tag(at);
        if (bytes_.u32(at) != TRUETYPE && version != APPLE_TRUETYPE && version != OPENTYPE)
            throw std::runtime_error("not an OpenType or TrueType font");
        const Table maxp = table(at, "maxp");
        add({.glyphs = bytes_.u16(maxp.at + GLYPHS_AT)});
        readCharacterMaps(table(at, "cmap"));
    }

    /// The table of that tag in the face that begins at `face`.
    Table table(std::uint64_t face, std::string_view tag) const
    {
        const std::uint64_t tables = bytes_.u16(face + 4);
        bytes_.need(face + FACE_HEADER, tables * TABLE_RECORD);
        for (std::uint64_t index = 0; index < tables; ++index) {
            const std::uint64_t record = face + FACE_HEADER + index * TABLE_RECORD;
            if (bytes_.tag(record) != tag)
                continue;
            const Table found{bytes_.u32(record + TABLE_OFFSET_AT), bytes_.u32(record + TABLE_LENGTH_AT)};
            bytes_.need(found.at, found.length);
            return found;
        }
        damaged("has no " + std::string(tag) + " table");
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
