#pragma once

#include <string_view>

namespace rt {

/// How long an Ogg Vorbis or WAV effect plays, in seconds, judged as the mixer's decoders will read it: the same
/// library reads an Ogg stream, page by page, and a WAV file's chunks are taken as its loader takes them. An effect is
/// decoded once and for all, so this tells what it may cost.
///
/// Judging stops once the length passes `limit`, and then returns more than `limit`: a long effect costs no more to
/// judge than one at the limit. An effect at a high rate, or with many channels, counts for the work of decoding it, as
/// if that many samples were stereo at 48 kHz. Throws `std::runtime_error`, with the reason, when the sound is damaged,
/// is of neither kind, or cannot be given to its decoder safely: an Ogg file of more than one stream, or past its
/// budget of bytes, or a rate past any recording's.
double longestSeconds(std::string_view bytes, double limit);

} // namespace rt
