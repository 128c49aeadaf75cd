#pragma once

#include "runtime/data/Value.h"

namespace rt {

/// Throws `std::runtime_error`, with the reason, when the text is not JSON, is nested absurdly deep, or holds more
/// values than any real text needs.
Value parseJson(std::string_view text);
/// Nothing in place of the failure.
std::optional<Value> tryParseJson(std::string_view text);

/// Without white space. Functions and bitmaps are written as null, and bytes that are not UTF-8 are replaced.
std::string toJson(const Value& value);

} // namespace rt
