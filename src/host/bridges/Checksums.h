#pragma once

#include <cstdint>
#include <string_view>

namespace host {

/// A running CRC-32, as zlib and PNG have it.
class CRC32
{
public:
    void update(std::string_view bytes);
    void writeString(std::string_view text) { update(text); }
    std::uint32_t getValue() const { return crc_; }
    void reset() { crc_ = 0; }

private:
    std::uint32_t crc_ = 0;
};

/// Adler-32.
struct Adler
{
    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
    /// The range is cut at the end of `bytes`; a length of 0 means up to there.
    static std::uint32_t checkSum(std::string_view bytes, std::size_t index = 0, std::size_t length = 0);
};

} // namespace host
