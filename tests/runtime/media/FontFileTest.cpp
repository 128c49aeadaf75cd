#include "runtime/media/FontFile.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
/// A face's tables, by tag, in the order of their records.
using Tables = std::vector<std::pair<std::string, std::string>>;

std::string bigEndian(std::uint64_t value, int bytes)
{
    std::string text;
    for (int index = bytes - 1; index >= 0; --index)
        text += static_cast<char>(value >> 8 * index & 0xFF);
    return text;
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int index = 0; index < times; ++index)
        text += piece;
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

/// A glyph of one contour of so many points, which neither move nor have coordinates of their own.
std::string simpleGlyph(int points)
{
    return bigEndian(1, 2) + std::string(8, '\0') + bigEndian(points - 1, 2) + bigEndian(0, 2) +
           std::string(points, '\x31');
}

/// A glyph made of these others, each at an offset of words.
std::string compositeGlyph(const std::vector<int>& parts)
{
    std::string glyph = bigEndian(0xFFFF, 2) + std::string(8, '\0');
    for (std::size_t index = 0; index < parts.size(); ++index)
        glyph += bigEndian(index + 1 < parts.size() ? 0x0023 : 0x0003, 2) + bigEndian(parts[index], 2) +
                 std::string(4, '\0');
    return glyph;
}

/// `head` with offsets of four bytes in `loca`, `loca` and `glyf` of these glyphs, and `maxp`.
Tables outlines(const std::vector<std::string>& glyphs, std::uint64_t counted = 0)
{
    std::string loca = bigEndian(0, 4);
    std::string glyf;
    for (const std::string& glyph : glyphs) {
        glyf += glyph;
        loca += bigEndian(glyf.size(), 4);
    }
    return {{"glyf", glyf},
            {"head", std::string(50, '\0') + bigEndian(1, 2) + bigEndian(0, 2)},
            {"loca", loca},
            {"maxp", maxp(counted > 0 ? counted : glyphs.size())}};
}

Tables small(std::uint64_t glyphs = 2, const std::string& map = groups(12, {{0x20, 0x7E}}))
{
    Tables tables = outlines({"", simpleGlyph(4)}, glyphs);
    tables.emplace_back("cmap", cmap(map));
    return tables;
}

Tables with(Tables tables, const Tables& more)
{
    tables.insert(tables.end(), more.begin(), more.end());
    return tables;
}

/// A list of objects of a CFF table, with offsets of four bytes.
std::string cffIndex(const std::vector<std::string>& objects)
{
    std::string offsets = bigEndian(1, 4);
    std::string data;
    for (const std::string& object : objects) {
        data += object;
        offsets += bigEndian(data.size() + 1, 4);
    }
    return bigEndian(objects.size(), 2) + (objects.empty() ? "" : "\x04" + offsets + data);
}

std::string cffNumber(std::int64_t value)
{
    return "\x1d" + bigEndian(static_cast<std::uint32_t>(value), 4);
}

/// A charstring's call of the local subroutine of that number, which the format biases by 107 for a few of them.
std::string call(int subroutine)
{
    return "\x1c" + bigEndian(static_cast<std::uint16_t>(subroutine - 107), 2) + "\x0a";
}

/// A face of CFF outlines: these charstrings, and these local subroutines.
Tables cff(const std::vector<std::string>& glyphs, const std::vector<std::string>& subroutines = {},
           std::uint64_t counted = 1)
{
    const std::string before = std::string("\x01\x00\x04\x04", 4) + cffIndex({"A"});
    // The top dictionary's offsets are of five bytes each, so that its length is known before them.
    const std::size_t charstrings = before.size() + 2 + 1 + 8 + 17 + 2 + 2;
    const std::string glyphIndex = cffIndex(glyphs);
    const std::string privateDictionary = cffNumber(6) + "\x13";
    const std::string top =
        cffNumber(charstrings) + "\x11" + cffNumber(6) + cffNumber(charstrings + glyphIndex.size()) + "\x12";
    const std::string table =
        before + cffIndex({top}) + cffIndex({}) + cffIndex({}) + glyphIndex + privateDictionary + cffIndex(subroutines);
    return {{"CFF ", table}, {"cmap", cmap(groups(12, {{0x20, 0x7E}}))}, {"maxp", maxp(counted)}};
}

/// An OpenType face, whose version says that its outlines are CFF ones.
std::string openType(const Tables& tables, int faces = 0)
{
    std::string bytes = font(tables, faces);
    return bytes.replace(faces > 0 ? 12 + 4 * faces : 0, 4, "OTTO");
}

/// A layout table of these lookups, which have no scripts or features: every lookup may still run.
std::string layout(const std::vector<std::string>& lookups, bool shared = false)
{
    std::string list = bigEndian(lookups.size(), 2);
    std::string data;
    std::size_t at = 2 + 2 * lookups.size();
    for (const std::string& lookup : lookups) {
        list += bigEndian(at + (shared ? 0 : data.size()), 2);
        if (!shared || data.empty())
            data += lookup;
    }
    return bigEndian(0x00010000, 4) + bigEndian(0, 2) + bigEndian(0, 2) + bigEndian(10, 2) + list + data;
}

/// A lookup of one subtable, which it names `times` times.
std::string lookup(int kind, const std::string& subtable, int times = 1)
{
    return bigEndian(kind, 2) + bigEndian(0, 2) + bigEndian(times, 2) + repeated(bigEndian(6 + 2 * times, 2), times) +
           subtable;
}

/// A single substitution of one glyph for itself, with a coverage of none.
const std::string SINGLE_SUBTABLE =
    bigEndian(1, 2) + bigEndian(6, 2) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(0, 2);
const std::string SINGLE = lookup(1, SINGLE_SUBTABLE);

/// A multiple substitution that makes so many glyphs of the first of its coverage's.
std::string multiple(int glyphs)
{
    return lookup(2, bigEndian(1, 2) + bigEndian(8, 2) + bigEndian(1, 2) + bigEndian(14, 2) + bigEndian(1, 2) +
                         bigEndian(1, 2) + bigEndian(1, 2) + bigEndian(glyphs, 2) + repeated(bigEndian(1, 2), glyphs));
}

/// A contextual substitution of the third format, on one glyph of a coverage of none, that runs these lookups there.
std::string contextual(const std::vector<int>& lookups)
{
    std::string records;
    for (const int index : lookups)
        records += bigEndian(0, 2) + bigEndian(index, 2);
    const std::size_t coverage = 8 + 4 * lookups.size();
    return lookup(5, bigEndian(3, 2) + bigEndian(1, 2) + bigEndian(lookups.size(), 2) + bigEndian(coverage, 2) +
                         records + bigEndian(1, 2) + bigEndian(0, 2));
}

/// A contextual substitution of the first format whose second set of rules lies where the first set's rule does: read
/// as a rule it runs nothing, and read as a set it holds another rule, which runs the second lookup `times` over.
std::string ruleSetOverARule(int times)
{
    const std::string coverage = bigEndian(1, 2) + bigEndian(0, 2);
    const std::string firstSet = bigEndian(1, 2) + bigEndian(4, 2);
    const std::string ruleOrSet = bigEndian(2, 2) + bigEndian(0, 2) + bigEndian(6, 2);
    const std::string dearRule =
        bigEndian(1, 2) + bigEndian(times, 2) + repeated(bigEndian(0, 2) + bigEndian(1, 2), times);
    return lookup(5, bigEndian(1, 2) + bigEndian(10, 2) + bigEndian(2, 2) + bigEndian(14, 2) + bigEndian(18, 2) +
                         coverage + firstSet + ruleOrSet + dearRule);
}

/// Lookups each of which runs the next.
std::vector<std::string> chainOfContexts(int count)
{
    std::vector<std::string> lookups;
    for (int index = 1; index < count; ++index)
        lookups.push_back(contextual({index}));
    lookups.push_back(SINGLE);
    return lookups;
}

/// Glyphs each of which is two copies of the one before.
std::vector<std::string> chainOfParts(int count)
{
    std::vector<std::string> glyphs = {simpleGlyph(4)};
    for (int index = 1; index < count; ++index)
        glyphs.push_back(compositeGlyph({index - 1, index - 1}));
    return glyphs;
}

/// Subroutines each of which calls the next `calls` times.
std::vector<std::string> chainOfSubroutines(int count, int calls)
{
    std::vector<std::string> subroutines;
    for (int index = 1; index < count; ++index)
        subroutines.push_back(repeated(call(index), calls) + "\x0b");
    subroutines.push_back("\x0b");
    return subroutines;
}

Tables paddedLoca(Tables tables)
{
    for (auto& [tag, data] : tables)
        if (tag == "loca")
            data += bigEndian(0, 4);
    return tables;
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

    // Glyphs are counted from whichever table gives the most: `maxp`, `loca`, or the charstrings.
    const struct
    {
        std::string bytes;
        std::uint64_t faces;
        std::uint64_t glyphs;
    } counted[] = {
        {font(small(300), 3), 3, 900},
        {font(with(outlines(chainOfParts(5), 1), {{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}})), 1, 5},
        {openType(cff({"\x0e", call(0) + "\x0e", "\x0e"}, {"\x0b"})), 1, 3},
        // A `loca` padded to four bytes, whose last entry makes a glyph that ends before it begins: one of nothing.
        {font(paddedLoca(small())), 1, 3},
    };
    for (const auto& [bytes, faces, glyphs] : counted)
        EXPECT_THAT(rt::inspectFont(bytes),
                    AllOf(Field(&rt::FontInfo::faces, faces), Field(&rt::FontInfo::glyphs, glyphs)));
}

TEST(FontFile, RefusesWhatIsNoFontOrPassesABudgetWithTheReason)
{
    const std::string one = font(small());
    const std::pair<std::string, const char*> cases[] = {
        {"OggS and more than a font's header", "not an OpenType or TrueType font"},
        {one.substr(0, 20), "the font is cut short"},
        {one.substr(0, one.size() - 1), "the font is cut short"},
        {font(outlines({simpleGlyph(4)})), "the font has no cmap table"},
        {font({{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}, {"maxp", maxp(2)}}), "the font has no outlines"},
        {font(small(2, groups(12, {{0x7E, 0x20}}))), "maps a range that ends before it begins"},
        {font(small(2, bigEndian(99, 2))), "has a character map of an unknown kind"},
        {font(small(), 1).replace(16, 4, "ttcf"), "holds a collection in a collection"},
        {one + std::string(rt::budget::FONT_BYTES, '\0'), "the font holds more than 1 MiB"},
        {font(small(), 17), "the font holds more than 16 faces"},
        {font(small(40'000), 2), "the font holds more than 65,536 glyphs"},
        {font(small(2, groups(13, {{0, 0x10FFFF}}))), "the font maps more than 65,536 characters"},
        // Each encoding counts what it names, so that naming one large map again and again costs no more to read.
        {font(with(outlines({simpleGlyph(4)}), {{"cmap", cmap(groups(12, {{0, 40'000}}), 10'000)}})),
         "the font maps more than 65,536 characters"},

        // A first record that the library takes, and a second that a reader of the directory might.
        {font(with({{"maxp", ""}, {"cmap", ""}}, small())), "the font has an empty maxp table"},
        {font(with({{"maxp", maxp(40'000)}}, small())), "the font names its maxp table twice"},
        // Glyphs of parts: two copies of the one before, nine deep; and a part of many points, named again and again.
        {font(with(outlines(chainOfParts(10)), {{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}})),
         "a glyph of the font nests more than 8 levels of parts"},
        {font(with(outlines({simpleGlyph(1000), compositeGlyph({0, 0, 0, 0, 0})}),
                   {{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}})),
         "a glyph of the font has more than 4,096 points once its parts are expanded"},
        {font(with(outlines({compositeGlyph({0})}), {{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}})),
         "has a glyph made of itself"},
        // CFF: a collection of faces that share charstrings of more glyphs than their `maxp` says.
        {openType(cff(std::vector<std::string>(4097, "\x0e")), 16), "the font holds more than 65,536 glyphs"},
        // Subroutines that each call the next 40 times, four deep; and eleven deep, once each.
        {openType(cff({call(0) + "\x0e"}, chainOfSubroutines(4, 40))),
         "a glyph of the font makes more than 256 calls of subroutines once they are expanded"},
        {openType(cff({call(0) + "\x0e"}, chainOfSubroutines(11, 1))),
         "a glyph of the font nests more than 10 levels of subroutines"},
        // Two numbers added, and the sum called.
        {openType(cff({"\x8c\x8c\x0c\x0a\x0a\x0e"}, {"\x0b"})), "has a glyph that computes with its numbers"},
        {openType(cff({call(1) + "\x0e"}, {"\x0b"})), "calls a subroutine that it lacks"},
        {font(with(small(), {{"CFF2", "\x02"}})), "has outlines that vary (CFF2)"},
        // Layout tables: lookups that all run one substitution, lookups that run each other, and one that makes many
        // glyphs of one.
        {font(with(small(), {{"GSUB", layout(std::vector<std::string>(513, SINGLE), true)}})),
         "the font's layout tables ask more than 512 subtables of lookups of the shaper for each character"},
        {font(with(small(), {{"GSUB", layout({multiple(8), SINGLE})},
                             {"GPOS", layout(std::vector<std::string>(65, SINGLE), true)}})),
         "the font's layout tables ask more than 512 subtables of lookups of the shaper for each character"},
        {font(with(small(), {{"GSUB", layout({ruleSetOverARule(600), SINGLE})}})),
         "the font's layout tables ask more than 512 subtables of lookups of the shaper for each character"},
        {font(with(small(), {{"GSUB", layout(chainOfContexts(10))}})),
         "the font's layout tables nest more than 8 levels of lookups"},
        {font(with(small(), {{"GSUB", layout({contextual({0})})}})),
         "the font's layout tables nest more than 8 levels of lookups"},
        {font(with(small(), {{"GSUB", layout({multiple(3), multiple(3)})}})),
         "the font's layout tables make more than 8 glyphs of one character"},
        {font(with(small(), {{"GSUB", layout({contextual({1})})}})), "runs a lookup that it lacks"},
        // Lookups that all lie in one place, each of which names its subtable many times: reading them all would take
        // time that grows with the square of the table's bytes.
        {font(with(small(), {{"GSUB", layout(std::vector<std::string>(200, lookup(1, SINGLE_SUBTABLE, 200)), true)}})),
         "has layout tables whose lists lie over one another"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&] { rt::inspectFont(bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << reason;

    // What the budgets allow, at their edges.
    const std::string within[] = {
        font(with(outlines(chainOfParts(9)), {{"cmap", cmap(groups(12, {{0x20, 0x7E}}))}})),
        openType(cff({call(0) + "\x0e"}, chainOfSubroutines(10, 1))),
        font(with(small(), {{"GSUB", layout(chainOfContexts(9))},
                            {"GPOS", layout(std::vector<std::string>(467, SINGLE), true)}})),
        font(with(small(), {{"GSUB", layout({multiple(8)})}})),
    };
    for (const std::string& bytes : within)
        EXPECT_NO_THROW(rt::inspectFont(bytes));
}

/// The tags of the tables that a face's directory names, in their order, each record pointing where it did.
std::vector<std::string> tagsOf(const std::string& bytes, const std::string& original)
{
    std::vector<std::string> tags;
    const std::size_t tables = static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
    for (std::size_t index = 0; index < tables; ++index) {
        const std::string record = bytes.substr(12 + 16 * index, 16);
        EXPECT_NE(original.find(record, 12), std::string::npos) << record.substr(0, 4);
        tags.push_back(record.substr(0, 4));
    }
    return tags;
}

TEST(FontFile, TakesOutTheTablesThatATextDoesNotNeedAndNoBudgetJudges)
{
    // A colour glyph of 8192 x 8192 pixels, in a strike of `sbix` that a PNG header is enough for.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(8192, 4) +
                            bigEndian(8192, 4) + "\x08\x06" + std::string(7, '\0');
    const std::string sbix = bigEndian(1, 2) + bigEndian(1, 2) + bigEndian(1, 4) + bigEndian(12, 4) + bigEndian(72, 2) +
                             bigEndian(72, 2) + bigEndian(16, 4) + bigEndian(16, 4) + bigEndian(24 + png.size(), 4) +
                             std::string(4, '\0') + "png " + png;
    const std::string zero(2, '\0');
    const Tables plain = with(small(), {{"GSUB", layout({SINGLE})}});
    const Tables dear = with(plain, {{"sbix", sbix},
                                     {"COLR", zero},
                                     {"CPAL", zero},
                                     {"fvar", zero},
                                     {"gvar", zero},
                                     {"HVAR", zero},
                                     {"SVG ", zero},
                                     {"EBDT", zero},
                                     {"kern", zero},
                                     {"morx", zero}});
    for (const int faces : {0, 3}) {
        const std::string bytes = font(dear, faces);
        const std::string kept = rt::textFont(bytes);
        ASSERT_EQ(kept.size(), bytes.size());
        const std::size_t face = faces > 0 ? 12 + 4 * faces : 0;
        EXPECT_THAT(tagsOf(kept.substr(face), bytes), ElementsAre("glyf", "head", "loca", "maxp", "cmap", "GSUB"));
        EXPECT_EQ(kept.substr(face + 4, 8), bigEndian(6, 2) + bigEndian(64, 2) + bigEndian(2, 2) + bigEndian(32, 2));
        EXPECT_EQ(rt::inspectFont(kept).glyphs, rt::inspectFont(bytes).glyphs);
    }
    // A font without them is left as it is but for the figures that search its directory.
    EXPECT_EQ(rt::textFont(font(plain)).substr(12), font(plain).substr(12));
}

} // namespace
