#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// What the client looks at in the lines of a reply's head, which libcurl reads itself and hands over one at a time:
/// their bytes against `budget::HEADER_BYTES`, where a redirect leads, and the framing that libcurl would otherwise
/// take on trust.
class HeadLines
{
public:
    /// A head begins: the first reply's, a redirect's, or a chunked body's trailer. An interim reply such as
    /// "100 Continue" and the head that follows it count as one.
    void restart(bool interim = false);
    /// Takes a line with its line break, and tells whether it is the blank line that ends the head. Throws
    /// `std::runtime_error` with the reason when the head passes its budget or leaves the body's end in doubt.
    bool take(std::string_view line);

    /// Where the head's "Location" field points, as written.
    const std::optional<std::string>& location() const { return location_; }
    /// Whether the body comes in chunks.
    bool chunked() const { return chunked_; }

private:
    std::uint64_t bytes_ = 0;
    std::optional<std::string> location_;
    std::optional<std::string> length_;
    bool chunked_ = false;
};

} // namespace desktop
