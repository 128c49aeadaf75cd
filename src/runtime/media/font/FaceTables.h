#pragma once

#include "runtime/media/font/FontBytes.h"

#include <vector>

namespace rt::font {

/// The tables of one face, as its directory lists them. The font library takes a table by the first record of its tag
/// and judging might take another, so a tag named twice is damage; so are a table past the file's end and an empty
/// one, which the library would read as missing while a reader of the directory sees it there.
class FaceTables
{
public:
    /// Each table's record in the directory: its tag, checksum, offset and length.
    static constexpr std::uint64_t RECORD_BYTES = 16;

    struct Record
    {
        std::string_view tag;
        Table table;
        /// Where the record itself lies, in the face's directory.
        std::uint64_t at = 0;
    };

    /// The directory of the face that begins at `at`.
    FaceTables(const Bytes& bytes, std::uint64_t at);

    /// How the face begins: "OTTO" for CFF outlines, "true" or 0x00010000 for TrueType ones.
    std::string_view version() const { return version_; }
    const std::vector<Record>& records() const { return records_; }
    const Table* find(std::string_view tag) const;
    /// The table of that tag, which the face must have.
    const Table& get(std::string_view tag) const;

private:
    std::string_view version_;
    std::vector<Record> records_;
};

/// Where each face of a font, or of a collection, begins.
std::vector<std::uint64_t> faceOffsets(const Bytes& bytes);

} // namespace rt::font
