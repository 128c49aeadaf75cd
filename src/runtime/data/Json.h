#pragma once

#include "runtime/data/Value.h"

#include <cstdint>

namespace rt {

/// What reading a JSON text costs besides its bytes: the values that it holds, arrays and objects among them, and how
/// many arrays and objects are open at once at its deepest. The reader bounds both by `JSON_VALUES` and
/// `JSON_NESTING`, and so does whatever writes JSON that is to be read again, through `check`, so the two agree.
struct JsonCost
{
    std::uint64_t values = 0;
    std::uint64_t nesting = 0;

    /// Throws `std::runtime_error` past either budget, with a line that names `what` and the limit.
    void check(std::string_view what) const;
};

/// What reading `toJson(value)` would cost. It stops counting once past a budget, so that its work stays in proportion
/// to what a text may hold, and the result is then past it too.
JsonCost costOf(const Value& value);

/// Throws `std::runtime_error`, with the reason, when the text is not JSON, is nested absurdly deep, or holds more
/// values than any real text needs. It takes time in proportion to the text's length, whatever its shape.
Value parseJson(std::string_view text);
/// Nothing in place of the failure.
std::optional<Value> tryParseJson(std::string_view text);

/// Without white space. Functions and bitmaps are written as null, and bytes that are not UTF-8 are replaced.
std::string toJson(const Value& value);
/// The same, but nothing when a text or a member's name is not UTF-8, which the text could not hold as it is.
std::optional<std::string> toExactJson(const Value& value);

} // namespace rt
