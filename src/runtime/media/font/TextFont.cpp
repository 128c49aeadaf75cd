#include "runtime/media/FontFile.h"

#include "runtime/media/font/FaceTables.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// Tables of pictures of glyphs, in colour or not, and of a face's variations. The library decodes a picture at its
/// full size whenever its letter is drawn, whatever the size of the text, and builds a variation's outlines from
/// deltas of every point; a text needs neither, since every glyph also has an outline, which is drawn without them.
constexpr std::array<std::string_view, 18> PICTURES_AND_VARIATIONS = {
    "sbix", "CBDT", "CBLC", "EBDT", "EBLC", "EBSC", "bdat", "bloc", "SVG ",
    "COLR", "CPAL", "fvar", "gvar", "avar", "cvar", "HVAR", "VVAR", "MVAR",
};

bool taken(std::string_view tag)
{
    return std::ranges::find(PICTURES_AND_VARIATIONS, tag) != PICTURES_AND_VARIATIONS.end();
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
