#pragma once

#include <cstdint>
#include <string>

namespace desktop {

/// What the decoders are given of a PNG or JPEG picture: its frame checked against the file's own length, and only the
/// parts that drawing needs. The decoders would allocate whatever a text, profile or comment claims to hold, and
/// inflate compressed ones without bound, so those never reach them; a JPEG would be decoded once more for each of its
/// scans, so it may have only so many. The file is filtered where it lies, so that decoding holds one copy of it.
/// Throws `std::runtime_error`, with the reason.
std::string drawablePng(std::string bytes);

/// What decoding a JPEG takes: each scan passes over the coefficients of the whole picture, and the coded bytes of all
/// scans are read.
struct JpegWork
{
    std::uint64_t scans = 0;
    std::uint64_t coefficients = 0;
    std::uint64_t codedBytes = 0;
};

std::string drawableJpeg(std::string bytes, JpegWork* work = nullptr);

} // namespace desktop
