#include "runtime/media/FontFile.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace testing;
using Tables = std::map<std::string, std::string>;

std::string bigEndian(std::uint64_t value, int bytes)
{
    std::string text;
    for (int index = bytes - 1; index >= 0; --index)
        text += static_cast<char>(value >> 8 * index & 0xFF);
    return text;
}

/// One face of these tables, or a collection of `faces` that all share them.
std::string font(const Tables& tables, int faces = 0)
{
    const std::size_t header = faces > 0 ? 12 + 4 * faces : 0;
    const std::size_t directory = 12 + 16 * tables.size();
    std::size_t at = header + std::max(faces, 1) * directory;
    std::string face = bigEndian(0x00010000, 4) + bigEndian(tables.size(), 2) + std::string(6, '\0');
    for (const auto& [tag, data] : tables) {
        face += tag + bigEndian(0, 4) + bigEndian(at, 4) + bigEndian(data.size(), 4);
        at += data.size();
    }
    std::string bytes = faces > 0 ? "ttcf" + bigEndian(0x00010000, 4) + bigEndian(faces, 4) : "";
    for (int index = 0; index < faces; ++index)
        bytes += bigEndian(header + index * directory, 4);
    for (int index = 0; index < std::max(faces, 1); ++index)
        bytes += face;
    for (const auto& entry : tables)
        bytes += entry.second;
    return bytes;
}

std::string maxp(std::uint64_t glyphs)
{
    return bigEndian(0x00005000, 4) + bigEndian(glyphs, 2);
}

/// A character map of groups of characters from the first to the last, of format 12 or 13.
std::string groups(int format, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges)
{
    std::string map = bigEndian(format, 2) + bigEndian(0, 2) + bigEndian(16 + 12 * ranges.size(), 4) + bigEndian(0, 4) +
                      bigEndian(ranges.size(), 4);
    for (const auto& [first, last] : ranges)
        map += bigEndian(first, 4) + bigEndian(last, 4) + bigEndian(1, 4);
    return map;
}

/// `encodings` records that all name the one map.
std::string cmap(const std::string& map, int encodings = 1)
{
    std::string table = bigEndian(0, 2) + bigEndian(encodings, 2);
    for (int index = 0; index < encodings; ++index)
        table += bigEndian(3, 2) + bigEndian(10, 2) + bigEndian(4 + 8 * encodings, 4);
    return table + map;
}

Tables small(std::uint64_t glyphs = 2, const std::string& map = groups(12, {{0x20, 0x7E}}))
{
    return {{"cmap", cmap(map)}, {"maxp", maxp(glyphs)}};
}

TEST(FontFile, CountsWhatTheFontsOfTheTextsHold)
{
    const struct
    {
        const char* folder;
        const char* file;
        rt::FontInfo info;
    } fonts[] = {
        {"truetype/liberation2", "LiberationSans-Regular.ttf", {410'712, 1, 2620, 4912}},
        {"opentype/dosis", "Dosis-ExtraBold.otf", {57'624, 1, 418, 1063}},
        {"opentype/urw-base35", "URWBookman-Demi.otf", {97'208, 1, 855, 1957}},
    };
    for (const auto& [folder, file, info] : fonts) {
        const std::string bytes =
            rt::Folder(std::string("/usr/share/fonts/") + folder).read(file, rt::budget::FONT_BYTES);
        const rt::FontInfo read = rt::inspectFont(bytes);
        EXPECT_THAT(std::tuple(read.bytes, read.faces, read.glyphs, read.characters),
                    FieldsAre(info.bytes, info.faces, info.glyphs, info.characters))
            << file;
    }

    const rt::FontInfo collection = rt::inspectFont(font(small(300), 3));
    EXPECT_THAT(std::tuple(collection.faces, collection.glyphs, collection.characters), FieldsAre(3, 900, 3 * 95));
}

TEST(FontFile, RefusesWhatIsNoFontOrPassesABudgetWithTheReason)
{
    const std::string one = font(small());
    const std::pair<std::string, const char*> cases[] = {
        {"OggS and more than a font's header", "not an OpenType or TrueType font"},
        {one.substr(0, 20), "the font is cut short"},
        {one.substr(0, one.size() - 1), "the font is cut short"},
        {font({{"maxp", maxp(2)}}), "the font has no cmap table"},
        {font(small(2, groups(12, {{0x7E, 0x20}}))), "maps a range that ends before it begins"},
        {font(small(2, bigEndian(99, 2))), "has a character map of an unknown kind"},
        {font(small(), 1).replace(16, 4, "ttcf"), "holds a collection in a collection"},
        {one + std::string(rt::budget::FONT_BYTES, '\0'), "the font holds more than 1 MiB"},
        {font(small(), 17), "the font holds more than 16 faces"},
        {font(small(40'000), 2), "the font holds more than 65,536 glyphs"},
        {font(small(2, groups(13, {{0, 0x10FFFF}}))), "the font maps more than 65,536 characters"},
        // Each encoding counts what it names, so that naming one large map again and again costs no more to read.
        {font({{"cmap", cmap(groups(12, {{0, 40'000}}), 10'000)}, {"maxp", maxp(2)}}),
         "the font maps more than 65,536 characters"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&] { rt::inspectFont(bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << reason;
}

} // namespace
