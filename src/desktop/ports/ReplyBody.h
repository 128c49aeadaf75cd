#pragma once

#include "desktop/ports/ReplyHead.h"

#include <functional>

namespace desktop {

/// Tells where a reply's body ends, by the framing that its head announces (a length, chunks, or the connection's
/// end), and takes the body's bytes out of what follows the head.
class ReplyBody
{
public:
    using Sink = std::function<void(std::string_view)>;

    /// `lineBudget` bounds each line of a chunked body's framing, and its trailer. Throws `std::runtime_error` when
    /// the framing is one that HTTP/1.1 does not allow or that this client does not read.
    ReplyBody(const ReplyHead& head, std::uint64_t lineBudget);

    /// The length that the head announces; none for chunks and for a body that ends with the connection.
    std::optional<std::uint64_t> length() const { return length_; }

    /// Reads from the front of `bytes` up to the end of the body, gives the body's bytes to `sink`, and returns how
    /// many bytes it read. Throws `std::runtime_error` when the chunks are malformed, and lets what `sink` throws
    /// through.
    std::size_t read(std::string_view bytes, const Sink& sink);

    bool complete() const { return state_ == State::Done; }
    /// Whether the connection's end now ends the body whole.
    bool endsWithClose() const { return complete() || framing_ == Framing::Close; }

private:
    enum class Framing { Length, Chunks, Close };
    enum class State { Size, Data, DataEnd, Trailer, Done };

    /// Gathers a line of the framing from the front of `bytes`; true once it has ended.
    bool gather(std::string_view bytes, std::size_t& at);
    void takeLine();

    const std::uint64_t lineBudget_;
    Framing framing_ = Framing::Close;
    State state_ = State::Data;
    std::optional<std::uint64_t> length_;
    /// Of the length, or of the chunk being read.
    std::uint64_t remaining_ = 0;
    std::string line_;
    std::uint64_t trailerBytes_ = 0;
};

} // namespace desktop
