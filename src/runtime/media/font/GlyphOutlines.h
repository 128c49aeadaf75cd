#pragma once

#include "runtime/media/font/FaceTables.h"

namespace rt::font {

/// The number of glyphs that a face's `loca` gives.
std::uint64_t countGlyphOutlines(const Bytes& bytes, const FaceTables& tables);

/// Walks a face's TrueType outlines (`loca` and `glyf`) once, each glyph's parts expanded and remembered, so the walk
/// costs time in proportion to the tables. Refuses, with the line of `budget::overBudget`, a glyph past the budgets of
/// one glyph's points and nesting: what the font library builds to draw it.
void walkGlyphOutlines(const Bytes& bytes, const FaceTables& tables);

} // namespace rt::font
