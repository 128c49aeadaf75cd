#pragma once

#include <cstdint>
#include <string>

namespace test {

/// Small inputs that would each cost the program gigabytes if it believed what they claim.

/// A PNG chunk, with its length as the data has it unless another is claimed.
std::string pngChunk(const std::string& type, const std::string& data);
/// The start of a chunk that claims nearly 2 GB, and a few bytes of it where the file ends.
std::string claimedPngChunk(const std::string& type);
/// A PNG of one grey pixel, with other chunks before and after its image data.
std::string onePixelPng(const std::string& before = {}, const std::string& after = {});
/// The frame of a progressive JPEG of this size, in three full-sized components, with one empty scan.
std::string progressiveJpeg(int width, int height);
/// A real progressive JPEG of one grey, square, whose last scan is repeated until it has `scans`. Each of them makes
/// the decoder pass over all the picture's coefficients, and a small one gives a file of some 20 bytes a scan.
std::string repeatedScanJpeg(int side, int scans);
/// A PNG whose header says this size and depth, and whose image data is one empty row: enough to be inspected.
std::string pngHeaderOnly(int width, int height, int depth);
/// A real PNG of one colour, stored without compression: three bytes a pixel, a large file of a plain picture.
std::string storedPng(int width, int height);
/// The same picture compressed: a file of some kilobytes that the decoder makes into many pixels, quickly.
std::string plainPng(int width, int height);
/// An Ogg Vorbis stream of silence at 44.1 kHz, which lasts this long.
std::string longOgg(double seconds);
/// That stream behind a first page that holds an identification claiming a rate of 4,294,967,295, and whose check sum
/// is wrong, so that a decoder skips it: read as it stands, it makes the stream seem to last no time at all.
std::string oggBehindDamagedPage(double seconds);
/// That stream with a codebook whose codewords cannot all be told apart, which the decoder fails to build only as it
/// begins to decode.
std::string oggWithDamagedCodebook(double seconds);
/// That stream with each of its pages claiming to end one sample in, as if it lasted no time at all.
std::string oggClaimingNoLength(double seconds);
/// `count` elements `<a/>`.
std::string emptyElements(std::size_t count);
/// A scene of some hundred bytes: symbol "s0" holds ten texts, and each symbol after it ten clips of the one before,
/// so that the last unfolds to ten to the power of `levels` texts, each of which may sway.
std::string nestedClips(int levels, bool swaying);
/// In the zlib format, which HTTP calls "deflate", at one of zlib's levels: from 0, stored, to 9, the best.
std::string deflated(const std::string& bytes, int level = 9);

} // namespace test
