/*
 * Reads a reply's head one line at a time: the line's size is counted first, then its lowered name
 * is compared with the three fields that matter here. `restart` must come before each new head, as
 * a length left from the last one would clash with the next.
 */
#include "desktop/http/HeadLines.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"

#include <stdexcept>

namespace desktop {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

} // namespace

void HeadLines::restart(bool interim)
{
    // With `interim` the count goes on, so several heads share one budget.
    if (!interim)
        bytes_ = 0;
    location_.reset();
    length_.reset();
    chunked_ = false;
}

bool HeadLines::take(std::string_view line)
{
    bytes_ += line.size();
    if (bytes_ > rt::budget::HEADER_BYTES)
        rt::budget::overBudget("the reply's headers", "hold", rt::budget::HEADER_BYTES, "bytes");
    const std::string_view text = trimmed(line);
    if (text.empty())
        return true;
    // Without a colon the whole line is the name and the value is empty; the second `min` keeps
    // `substr` from starting past the end, where it throws.
    const std::size_t colon = std::min(text.find(':'), text.size());
    const std::string name = rt::toLower(text.substr(0, colon));
    const std::string_view value = trimmed(text.substr(std::min(colon + 1, text.size())));
    if (name == "location") {
        location_ = value;
    } else if (name == "transfer-encoding") {
        // Other codings would be compressed, and are never asked for.
        if (rt::toLower(value) != "chunked")
            throw std::runtime_error("the reply's transfer coding \"" + std::string(value) + "\" is not supported");
        chunked_ = true;
    } else if (name == "content-length") {
        // A length that is no number, or two that differ, leave where the body ends in doubt.
        if (value.empty() || value.find_first_not_of("0123456789") != value.npos || (length_ && *length_ != value))
            throw std::runtime_error("the reply's length is malformed");
        // Kept as written, so "10" twice passes but "10" and then "010" differ.
        length_ = value;
    }
    return false;
}

} // namespace desktop
