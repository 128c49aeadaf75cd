/*
 * Puts the head of a reply together from pieces that may be cut anywhere. `read` gathers bytes in
 * `line_` until a newline ends the line, then hands it to `take`, which goes by `status_`: zero
 * means that a status line is due, anything else that a field, a folded line or the closing empty
 * line is. The byte count runs on across calls and interim replies, since nothing resets it.
 */
#include "desktop/ports/ReplyHead.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"

#include <stdexcept>

namespace desktop {
namespace {

constexpr std::string_view BLANKS = " \t";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

[[noreturn]] void malformed(const char* what)
{
    throw std::runtime_error(std::string("the reply's ") + what);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t ReplyHead::read(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && !complete_) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t length = (end == std::string_view::npos ? bytes.size() : end + 1) - at;
        // Counted before it is kept, so that what is kept never passes the budget.
        used_ += length;
        if (used_ > budget_)
            rt::budget::overBudget("the reply's headers", "hold", budget_, "bytes");
        line_.append(bytes.substr(at, length));
        at += length;
        // The piece ran out in mid-line: what came stays in `line_`, and the next call goes on
        // from there.
        if (end == std::string_view::npos)
            break;
        line_.pop_back();
        if (line_.ends_with('\r'))
            line_.pop_back();
        take(std::exchange(line_, {}));
    }
    return at;
}

std::optional<std::string> ReplyHead::field(std::string_view name) const
{
    std::optional<std::string> value;
    const std::string wanted = rt::toLower(name);
    // Fields are joined in the order they came: "a" and then "b" give "a, b". A field that is
    // present but empty gives an empty string, not none.
    for (const auto& [found, given] : fields_)
        if (found == wanted)
            value = value ? *value + ", " + given : given;
    return value;
}

void ReplyHead::take(std::string_view line)
{
    if (status_ == 0)
        return takeStatus(line);
    if (line.empty()) {
        // An interim reply, such as "100 Continue", is followed by the real one.
        if (status_ < 200) {
            // Zero makes the next line be read as a status line, and the interim reply's fields
            // must not mix with the real one's.
            status_ = 0;
            fields_.clear();
        } else {
            complete_ = true;
        }
        return;
    }
    if (line.front() == ' ' || line.front() == '\t') {
        // A line folded onto the next, as old servers may still send: it continues the last field's value.
        if (fields_.empty())
            malformed("headers are malformed");
        std::string& value = fields_.back().second;
        value.append(value.empty() ? "" : " ").append(trimmed(line));
        return;
    }
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    if (colon == std::string_view::npos || name.empty() || name.find_first_of(BLANKS) != std::string_view::npos)
        malformed("headers are malformed");
    fields_.emplace_back(rt::toLower(name), trimmed(line.substr(colon + 1)));
}

/// "HTTP/1.1 200 OK", with or without the reason.
void ReplyHead::takeStatus(std::string_view line)
{
    constexpr std::string_view VERSION = "HTTP/1.";
    // The length is tested first, which makes the indexes valid: "HTTP/1.1 200" is the shortest
    // line allowed, with the minor version at 7 and the status at 9 to 11.
    if (line.size() < 12 || !line.starts_with(VERSION) || !isDigit(line[7]) || line[8] != ' ' || !isDigit(line[9]) ||
        !isDigit(line[10]) || !isDigit(line[11]) || (line.size() > 12 && line[12] != ' '))
        malformed("status line is malformed");
    status_ = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    // "000" would otherwise leave `status_` at zero, which means that no status line has come yet.
    if (status_ < 100)
        malformed("status line is malformed");
}

} // namespace desktop
