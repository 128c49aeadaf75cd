#pragma once

#include <string_view>

namespace rt {

/// The longest that an Ogg Vorbis or WAV file can play, in seconds, read from its frame and not by decoding it. An
/// effect is decoded once and for all, so this tells what it may cost. Throws `std::runtime_error`, with the reason,
/// when the frame is damaged or runs past the end of the file.
double longestSeconds(std::string_view bytes);

} // namespace rt
