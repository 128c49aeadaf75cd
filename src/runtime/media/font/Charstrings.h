#pragma once

#include "runtime/media/font/FontBytes.h"

namespace rt::font {

/// The number of glyphs of a face's `CFF` table, from its charstrings.
std::uint64_t countCharstrings(const Bytes& bytes, const Table& cff);

/// Walks the charstrings of a face's `CFF` table, each glyph as the font library draws it, its subroutines followed.
/// Refuses, with the line of `budget::overBudget`, a glyph whose subroutines nest or are called past the budgets of one
/// glyph, and a file whose glyphs together take more operators than the budget of a font's outlines, which also bounds
/// the walk itself: `operators` counts them over all faces of the file.
void walkCharstrings(const Bytes& bytes, const Table& cff, std::uint64_t& operators);

} // namespace rt::font
