#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

/// What a font file holds, as its own tables say: what registering it makes the font library build and keep.
struct FontInfo
{
    std::uint64_t bytes = 0;
    std::uint64_t faces = 0;
    /// Of all its faces together.
    std::uint64_t glyphs = 0;
    /// Mapped by all the character maps of all its faces, each range counted whole, so that a character mapped twice
    /// counts twice.
    std::uint64_t characters = 0;

    FontInfo& operator+=(const FontInfo& other);
};

/// Reads an OpenType or TrueType font, or a collection of them, far enough to tell what the font library builds from
/// it: the header; each face's table of tables; its number of glyphs, from every table that gives one; its outlines,
/// TrueType or CFF, each glyph as the library draws it; the work that its layout tables ask of the shaper; and its
/// character maps (`cmap`). Every offset is checked against the file's length, and the work stops as soon as the file
/// passes a budget of fonts, so judging costs time in proportion to the file's length at most. Throws
/// `std::runtime_error`, with the reason, when the bytes are no such font, are damaged or cut short, or pass a budget.
FontInfo inspectFont(std::string_view bytes);

/// The font as the font library is to see it: each face's directory without its tables of pictures of glyphs, in
/// colour or not (`sbix`, `CBDT`, `EBDT`, `SVG `, `COLR` and theirs), of variations (`fvar`, `gvar` and theirs), and
/// of layouts besides `GSUB` and `GPOS` (`kern`, `morx` and theirs), whose bytes stay where they lie, unnamed. The
/// bytes must have passed `inspectFont`, which judges none of those.
std::string textFont(std::string_view bytes);

/// Refuses, with the line of `budget::overBudget` that begins with `what`, fonts that together pass the budgets of
/// fonts.
void checkFonts(const FontInfo& fonts, std::string_view what);

} // namespace rt
