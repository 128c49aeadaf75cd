#include "runtime/media/FontFile.h"

#include "runtime/media/font/FaceTables.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// Tables that a text does not need, whose work no budget judges. Pictures of glyphs, in colour or not, and a face's
/// variations: the library decodes a picture at its full size whenever its letter is drawn, whatever the size of the
/// text, and builds a variation's outlines from deltas of every point, where every glyph also has an outline that is
/// drawn without them. And the layout tables besides `GSUB` and `GPOS`, each of whose subtables the shaper runs over
/// every glyph of a text: 60,000 of `kern` under three texts of 20,000 letters took 6 s of the main thread, 16,000 of
/// `morx` 2.7 s. Fonts kern in `GPOS`, which the shaper prefers; one that kerns in `kern` alone shows unkerned.
constexpr std::array<std::string_view, 23> UNJUDGED = {
    "sbix", "CBDT", "CBLC", "EBDT", "EBLC", "EBSC", "bdat", "bloc", "SVG ", "COLR", "CPAL", "fvar",
    "gvar", "avar", "cvar", "HVAR", "VVAR", "MVAR", "kern", "kerx", "morx", "mort", "ankr",
};

bool taken(std::string_view tag)
{
    return std::ranges::find(UNJUDGED, tag) != UNJUDGED.end();
}

/// A face's directory says how many tables it has, and three figures from that number for a binary search.
void writeCount(std::string& font, std::uint64_t face, std::uint64_t tables)
{
    std::uint64_t power = 0;
    while (tables >> (power + 1) != 0)
        ++power;
    constexpr std::uint64_t RECORD = font::FaceTables::RECORD_BYTES;
    const std::uint64_t range = tables == 0 ? 0 : RECORD << power;
    const std::uint64_t figures[] = {tables, range, power, RECORD * tables - range};
    for (std::uint64_t index = 0; index < 4; ++index) {
        font[face + 4 + 2 * index] = static_cast<char>(figures[index] >> 8 & 0xFF);
        font[face + 5 + 2 * index] = static_cast<char>(figures[index] & 0xFF);
    }
}

} // namespace

std::string textFont(std::string_view bytes)
{
    std::string font(bytes);
    const font::Bytes read(bytes);
    for (const std::uint64_t face : font::faceOffsets(read)) {
        const font::FaceTables tables(read, face);
        const auto& records = tables.records();
        if (records.empty())
            continue;
        constexpr std::uint64_t RECORD = font::FaceTables::RECORD_BYTES;
        std::uint64_t kept = 0;
        for (const auto& record : records)
            if (!taken(record.tag))
                font.replace(records.front().at + RECORD * kept++, RECORD, bytes.substr(record.at, RECORD));
        std::fill_n(font.begin() + static_cast<std::ptrdiff_t>(records.front().at + RECORD * kept),
                    RECORD * (records.size() - kept), '\0');
        writeCount(font, face, kept);
    }
    return font;
}

} // namespace rt
