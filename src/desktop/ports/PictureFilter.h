#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// What the decoders are given of a PNG or JPEG picture: its frame checked against the file's own length, and only the
/// parts that drawing needs. The decoders would allocate whatever a text, profile or comment claims to hold, and
/// inflate compressed ones without bound, so those never reach them. Throws `std::runtime_error`, with the reason.
std::string drawablePng(std::string_view bytes);
std::string drawableJpeg(std::string_view bytes);

} // namespace desktop
