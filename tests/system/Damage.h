#pragma once

#include "Dice.h"
#include "runtime/data/Value.h"

namespace test {

/// Cut short, with bits flipped, or with a stretch repeated, dropped or overwritten.
std::string damagedBytes(std::string bytes, Dice& dice);

/// Mostly still well-formed, so that the damage gets past the parser: absurd values, wrong kinds, missing members, deep
/// nesting, huge repeats. Now and then, and for a text that is not of the format, `damagedBytes`.
std::string damagedJson(const std::string& json, Dice& dice);
std::string damagedXml(const std::string& xml, Dice& dice);

rt::Value damagedValue(const rt::Value& value, Dice& dice);
/// Something absurd in the place of the text, or of one of its items when it is a list.
std::string damagedText(const std::string& text, Dice& dice);

} // namespace test
