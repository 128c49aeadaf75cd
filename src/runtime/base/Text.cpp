/*
 * Handles UTF-8 text as plain bytes: cutting and replacing, conversion to and from numbers, and
 * counting by character. replaceAll is built on split, parseNumber on trimmed, and both character
 * functions on one test of a byte. Nothing is kept between calls; withMarksInARow has its caller
 * carry the count from one text to the next.
 */
#include "runtime/base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace rt {
namespace {

bool beginsCharacter(char byte)
{
    // In UTF-8 the bytes 10xxxxxx continue a character and the others begin one, so "é", C3 A9,
    // counts once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

template <class Number, class... Options>
std::optional<double> parseWhole(std::string_view text, Options... options)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, options...);
    // The number must use up the whole text, so "12px" fails; "inf" and "nan", which from_chars
    // accepts, are refused as not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return static_cast<double>(number);
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without shortening the text, so then the
    // whole text is the one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (const std::string& piece : split(text, from))
        result.append(piece).append(to);
    // There is at least one piece, so there is a last `to` to cut off: "a,b" with "; " for ","
    // grows to "a; b; " and loses two bytes.
    result.resize(result.size() - to.size());
    return result;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    // An empty `from` is found at 0, so `to` goes in front; replaceAll leaves the text as it is in
    // that case.
    if (const std::size_t at = text.find(from); at != text.npos)
        result.replace(at, from.size(), to);
    return result;
}

std::string toLower(std::string_view text)
{
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return result;
}

std::string_view trimmed(std::string_view text)
{
    // The result is a view into the caller's text and must not outlive it.
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseWhole<std::uint64_t>(text.substr(2), 16);
    return parseWhole<double>(text);
}

std::string formatNumber(double number)
{
    std::array<char, 64> buffer;
    const double size = std::abs(number);
    // Below 1e21 fixed notation has at most 21 digits before the point, so the buffer suffices;
    // 1e21 itself becomes "1e+21".
    const auto format =
        size < 1e21 && (size >= 1e-6 || size == 0) ? std::chars_format::fixed : std::chars_format::general;
    // Adding zero turns a negative zero into a plain one.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number + 0.0, format).ptr};
}

int toInt(double number)
{
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so 3e9 is first clamped to
    // 2147483647. Clamping would let NaN through, hence the test before it.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string orNull(const std::optional<std::string>& text)
{
    return text.value_or("null");
}

std::size_t characterCount(std::string_view text)
{
    return std::ranges::count_if(text, beginsCharacter);
}

std::size_t characterOffset(std::string_view text, std::size_t index)
{
    // `index` counts down only at bytes that begin a character: in "aéb", index 2 passes "a" and
    // "é" and stops at byte 3.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (beginsCharacter(text[at]) && index-- == 0)
            return at;
    return text.size();
}

std::string withMarksInARow(std::string_view text, std::size_t most, std::size_t& inARow)
{
    std::string kept;
    kept.reserve(text.size());
    const auto length =
        static_cast<std::int32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max()));
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t begin = at;
        UChar32 character = 0;
        U8_NEXT(text.data(), at, length, character);
        // Marks, by their general category, are the characters that combine with the one before them, all of those with
        // a combining class among them.
        inARow = character >= 0 && (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 ? inARow + 1 : 0;
        // The count goes on while marks are dropped, so the rest of a long row goes too: with
        // `most` 2 and a count of 1 on entry, three marks keep only the first and leave the count
        // at 4.
        if (inARow <= most)
            kept.append(text.substr(begin, at - begin));
    }
    return kept;
}

} // namespace rt
