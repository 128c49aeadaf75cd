#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the readers of a font's tables share: its numbers, and the line for damage.
namespace rt::font {

[[noreturn]] inline void damaged(const std::string& reason)
{
    throw std::runtime_error("the font " + reason);
}

/// A font's numbers, which are big-endian; a read past its end is damage.
class Bytes
{
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t number(std::uint64_t at, std::size_t count) const
    {
        need(at, count);
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < count; ++index)
            value = value << 8 | static_cast<unsigned char>(bytes_[at + index]);
        return value;
    }
    std::uint64_t u8(std::uint64_t at) const { return number(at, 1); }
    std::uint64_t u16(std::uint64_t at) const { return number(at, 2); }
    std::int64_t i16(std::uint64_t at) const { return static_cast<std::int16_t>(number(at, 2)); }
    std::uint64_t u32(std::uint64_t at) const { return number(at, 4); }
    std::string_view tag(std::uint64_t at) const
    {
        need(at, 4);
        return bytes_.substr(at, 4);
    }
    /// Whether `count` bytes from `at` lie within the file.
    void need(std::uint64_t at, std::uint64_t count) const
    {
        if (at > bytes_.size() || count > bytes_.size() - at)
            damaged("is cut short");
    }
    std::uint64_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

/// Where a table lies in the file.
struct Table
{
    std::uint64_t at = 0;
    std::uint64_t length = 0;
};

} // namespace rt::font
