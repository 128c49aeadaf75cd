#include "host/bridges/Checksums.h"

#include <algorithm>
#include <zlib.h>

namespace host {

void CRC32::update(std::string_view bytes)
{
    // Given a null buffer, zlib would start afresh.
    if (!bytes.empty())
        crc_ = static_cast<std::uint32_t>(crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::uint32_t Adler::checkSum(std::string_view bytes, std::size_t index, std::size_t length)
{
    const std::string_view range = bytes.substr(std::min(index, bytes.size()), length ? length : bytes.size());
    return static_cast<std::uint32_t>(adler32_z(1, reinterpret_cast<const Bytef*>(range.data()), range.size()));
}

} // namespace host
