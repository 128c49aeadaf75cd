/*
 * Separates the body of an HTTP reply from its framing as the bytes arrive, and hands the data on
 * to a sink. The constructor chooses the framing from the status and the header fields. After
 * that, read may be given pieces cut at any point, because the state, the count of bytes still due
 * and an unfinished line are kept between calls. For chunks, gather collects a line and takeLine
 * acts on it.
 */
#include "desktop/ports/ReplyBody.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"

#include <charconv>
#include <stdexcept>

namespace desktop {
namespace {

/// Larger chunks than this are no real server's, and their sums would overflow.
constexpr std::uint64_t LARGEST_CHUNK = std::uint64_t(1) << 56;

[[noreturn]] void malformed(const char* what)
{
    throw std::runtime_error(std::string("the reply's ") + what);
}

/// "123", or the same number several times over, as a reply with the field repeated has it: "123, 123".
std::uint64_t lengthOf(std::string_view field)
{
    std::optional<std::uint64_t> length;
    while (true) {
        const std::size_t comma = field.find(',');
        std::string_view item = field.substr(0, comma);
        while (item.starts_with(' ') || item.starts_with('\t'))
            item.remove_prefix(1);
        while (item.ends_with(' ') || item.ends_with('\t'))
            item.remove_suffix(1);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // from_chars skips no blanks and reports overflow, so "12a", "12," and "123, 124" are all
        // refused.
        if (item.empty() || error != std::errc() || end != item.data() + item.size() || (length && *length != value))
            malformed("length is malformed");
        length = value;
        if (comma == std::string_view::npos)
            return *length;
        field.remove_prefix(comma + 1);
    }
}

} // namespace

ReplyBody::ReplyBody(const ReplyHead& head, std::uint64_t lineBudget) : lineBudget_(lineBudget)
{
    // These statuses never carry a body, whatever the fields say, so they are tested first.
    if (head.status() == 204 || head.status() == 304) {
        state_ = State::Done;
        framing_ = Framing::Length;
        length_ = 0;
    } else if (const auto coding = head.field("transfer-encoding")) {
        // The length, if any, is then to be ignored. Other codings would be compressed, and are never asked for.
        if (rt::toLower(*coding) != "chunked")
            throw std::runtime_error("the reply's transfer coding \"" + *coding + "\" is not supported");
        framing_ = Framing::Chunks;
        state_ = State::Size;
    } else if (const auto length = head.field("content-length")) {
        framing_ = Framing::Length;
        remaining_ = lengthOf(*length);
        length_ = remaining_;
        // An empty body is done at once, since read would otherwise wait for a byte that never
        // comes.
        state_ = remaining_ == 0 ? State::Done : State::Data;
    }
}

// Returns how many bytes belonged to the body, which is fewer than given if it ends among them.
// The sink sees views into the caller's bytes, not copies.
std::size_t ReplyBody::read(std::string_view bytes, const Sink& sink)
{
    if (framing_ == Framing::Close) {
        sink(bytes);
        return bytes.size();
    }
    std::size_t at = 0;
    while (at < bytes.size() && state_ != State::Done) {
        if (state_ != State::Data) {
            if (gather(bytes, at))
                takeLine();
            continue;
        }
        const std::string_view piece = bytes.substr(at, std::min<std::uint64_t>(remaining_, bytes.size() - at));
        at += piece.size();
        remaining_ -= piece.size();
        sink(piece);
        // A chunk's data is followed by a line end of its own, while a body of known length simply
        // stops.
        if (remaining_ == 0)
            state_ = framing_ == Framing::Chunks ? State::DataEnd : State::Done;
    }
    return at;
}

// Takes bytes up to and including the line feed, and returns whether the line is complete. The
// budget is checked before anything is appended, and trailer lines also share one budget, since
// their number has no other limit.
bool ReplyBody::gather(std::string_view bytes, std::size_t& at)
{
    const std::size_t end = bytes.find('\n', at);
    const std::size_t length = (end == std::string_view::npos ? bytes.size() : end + 1) - at;
    if (line_.size() + length > lineBudget_ || (state_ == State::Trailer && trailerBytes_ + length > lineBudget_))
        rt::budget::overBudget("a line of the reply's chunks", "holds", lineBudget_, "bytes");
    if (state_ == State::Trailer)
        trailerBytes_ += length;
    line_.append(bytes.substr(at, length));
    at += length;
    return end != std::string_view::npos;
}

// "5", "hello", an empty line, "0" and another empty line lead through Size, Data, DataEnd, Size
// and Trailer to Done.
void ReplyBody::takeLine()
{
    std::string_view line = line_;
    // gather has made sure of the line feed; the carriage return before it is optional.
    line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    switch (state_) {
    case State::Size: {
        // "1a2b", perhaps followed by extensions after ";", which no one needs.
        std::uint64_t size = 0;
        // "1a;x=1" gives 26 and leaves ";x=1", whereas "0x1a" stops at the "x" and is refused, as
        // is an empty line.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        const std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
        if (error != std::errc() || size > LARGEST_CHUNK ||
            !(rest.empty() || rest.front() == ';' || rest.front() == ' ' || rest.front() == '\t'))
            malformed("chunks are malformed");
        remaining_ = size;
        // A chunk of size zero ends the data, and only trailer lines follow.
        state_ = size == 0 ? State::Trailer : State::Data;
        break;
    }
    case State::DataEnd:
        if (!line.empty())
            malformed("chunks are malformed");
        state_ = State::Size;
        break;
    // Trailer fields are dropped; the empty line after them ends the body.
    case State::Trailer:
        if (line.empty())
            state_ = State::Done;
        break;
    default:
        break;
    }
    // Only now, as the view above points into this buffer.
    line_.clear();
}

} // namespace desktop
