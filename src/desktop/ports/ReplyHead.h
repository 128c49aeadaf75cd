#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

/// The status line and header fields of an HTTP/1.1 reply, read as they arrive. We read HTTP ourselves because the
/// network layer of our toolkit reads a reply's headers with no bound, a byte at a time in a loop that a fast server
/// never lets it leave, so that a reply whose header lines never end goes on growing after it is abandoned and stalls
/// every other request. This one counts every byte against a budget and fails the moment the budget is passed.
class ReplyHead
{
public:
    explicit ReplyHead(std::uint64_t budget) : budget_(budget) {}

    /// Reads from the front of `bytes` up to the end of the head, and returns how many bytes that was: the rest
    /// belongs to the body. Interim replies (status 1xx) are passed over. Throws `std::runtime_error` when the head
    /// is malformed or passes the budget.
    std::size_t read(std::string_view bytes);

    bool complete() const { return complete_; }
    /// Valid once complete.
    int status() const { return status_; }
    /// The value of the field of that name, in any case; several such fields are joined by ", ", as HTTP allows.
    std::optional<std::string> field(std::string_view name) const;

private:
    void take(std::string_view line);
    void takeStatus(std::string_view line);

    const std::uint64_t budget_;
    std::uint64_t used_ = 0;
    /// The line that has not ended yet.
    std::string line_;
    int status_ = 0;
    /// Names in small letters.
    std::vector<std::pair<std::string, std::string>> fields_;
    bool complete_ = false;
};

} // namespace desktop
