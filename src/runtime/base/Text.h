#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Every piece between separators, empty ones too; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The texts of a range, with `separator` between them.
template <class Texts>
std::string join(const Texts& texts, std::string_view separator)
{
    std::string joined;
    std::string_view between;
    for (const auto& text : texts) {
        joined.append(between).append(text);
        between = separator;
    }
    return joined;
}
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string toLower(std::string_view text);
std::string_view trimmed(std::string_view text);

/// A finite number in decimal, or in hexadecimal after "0x", with nothing but white space around it.
std::optional<double> parseNumber(std::string_view text);
/// The shortest decimal text that reads back as `number`; a whole number has no point.
std::string formatNumber(double number);
/// Drops the fraction and stops at the ends of the range; what is not a number gives 0.
int toInt(double number);

/// How an absent text is written wherever texts are joined.
std::string orNull(const std::optional<std::string>& text);

/// The number of characters in a UTF-8 text.
std::size_t characterCount(std::string_view text);
/// The byte at which character number `index` begins; the text's size when it has no such character.
std::size_t characterOffset(std::string_view text, std::size_t index);
/// The text without the combining marks that come past `most` in a row. `inARow` is how many end the text that this
/// one follows, and becomes how many end this one. Bytes that are not UTF-8 stay as they are, and end a row.
std::string withMarksInARow(std::string_view text, std::size_t most, std::size_t& inARow);

} // namespace rt
