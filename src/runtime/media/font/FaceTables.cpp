/*
 * Finds where the faces of a font file begin and reads the directory of each into records that are
 * looked up by tag. An offset from `faceOffsets` is what the constructor takes as the start of a
 * face. The constructor checks every record before the object exists, so a table found later is
 * known to lie within the file and to have at least one byte.
 */
#include "runtime/media/font/FaceTables.h"

#include <algorithm>

namespace rt::font {
namespace {

/// A face begins with its version, the number of its tables and three figures for searching them; a record gives a
/// table's offset and length after its tag and checksum.
constexpr std::uint64_t FACE_HEADER = 12;
constexpr std::uint64_t TABLE_OFFSET_AT = 8;
constexpr std::uint64_t TABLE_LENGTH_AT = 12;
/// A collection's header: its tag, version, number of faces, and then each face's offset.
constexpr std::string_view COLLECTION = "ttcf";
constexpr std::uint64_t COLLECTION_FACES_AT = 8;
constexpr std::uint64_t COLLECTION_OFFSETS_AT = 12;
constexpr std::uint32_t TRUETYPE = 0x00010000;
constexpr std::string_view APPLE_TRUETYPE = "true";
constexpr std::string_view OPENTYPE = "OTTO";

} // namespace

FaceTables::FaceTables(const Bytes& bytes, std::uint64_t at) : version_(bytes.tag(at))
{
    if (bytes.u32(at) != TRUETYPE && version_ != APPLE_TRUETYPE && version_ != OPENTYPE)
        throw std::runtime_error("not an OpenType or TrueType font");
    const std::uint64_t tables = bytes.u16(at + 4);
    // Checked before the loop, so a directory that runs past the file's end is refused before
    // memory is reserved for it.
    bytes.need(at + FACE_HEADER, tables * FaceTables::RECORD_BYTES);
    records_.reserve(tables);
    for (std::uint64_t index = 0; index < tables; ++index) {
        const std::uint64_t record = at + FACE_HEADER + index * FaceTables::RECORD_BYTES;
        // The tag is a view into the font's bytes, which must outlive these records. The table's
        // offset counts from the start of the file, not from `at`, so faces of a collection can
        // share a table.
        const Record read{
            bytes.tag(record), {bytes.u32(record + TABLE_OFFSET_AT), bytes.u32(record + TABLE_LENGTH_AT)}, record};
        if (read.table.length == 0)
            damaged("has an empty " + std::string(read.tag) + " table");
        bytes.need(read.table.at, read.table.length);
        records_.push_back(read);
    }
    std::vector<std::string_view> tags;
    tags.reserve(records_.size());
    for (const Record& record : records_)
        tags.push_back(record.tag);
    // Sorting brings equal tags together; it is done on a copy so that the records keep the
    // directory's order.
    std::ranges::sort(tags);
    if (const auto twice = std::ranges::adjacent_find(tags); twice != tags.end())
        damaged("names its " + std::string(*twice) + " table twice");
}

std::vector<std::uint64_t> faceOffsets(const Bytes& bytes)
{
    if (bytes.tag(0) != COLLECTION)
        return {0};
    const std::uint64_t faces = bytes.u32(COLLECTION_FACES_AT);
    // The number of faces may be any 32-bit value, so the file must hold that many offsets before
    // a vector of that size is made.
    bytes.need(COLLECTION_OFFSETS_AT, 4 * faces);
    std::vector<std::uint64_t> offsets(faces);
    for (std::uint64_t face = 0; face < faces; ++face) {
        offsets[face] = bytes.u32(COLLECTION_OFFSETS_AT + 4 * face);
        if (bytes.tag(offsets[face]) == COLLECTION)
            damaged("holds a collection in a collection");
    }
    return offsets;
}

// The pointer leads into this object's own records and is valid only as long as they are; null
// means that the face lacks the table.
const Table* FaceTables::find(std::string_view tag) const
{
    for (const Record& record : records_)
        if (record.tag == tag)
            return &record.table;
    return nullptr;
}

const Table& FaceTables::get(std::string_view tag) const
{
    const Table* table = find(tag);
    if (table == nullptr)
        damaged("has no " + std::string(tag) + " table");
    return *table;
}

} // namespace rt::font
