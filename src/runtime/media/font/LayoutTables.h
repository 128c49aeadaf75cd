#pragma once

#include "runtime/media/font/FaceTables.h"

namespace rt::font {

/// Judges the work that a face's layout tables, `GSUB` and `GPOS`, ask of the shaper for each character of a text:
/// every lookup may run over every glyph, a contextual one runs the lookups that its rules name, and a multiple
/// substitution makes several glyphs of one. Refuses, with the line of `budget::overBudget`, a face past the budgets of
/// the shaper's steps for each character, of the nesting of lookups, or of the glyphs that one character may become.
/// Each lookup, rule and set of rules is read once, so judging costs time in proportion to the tables.
void walkLayoutTables(const Bytes& bytes, const FaceTables& tables);

} // namespace rt::font
