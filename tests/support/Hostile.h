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
/// An Ogg Vorbis stream of empty packets, which may last this long, give or take a second.
std::string longOgg(double seconds);
/// `count` elements `<a/>`.
std::string emptyElements(std::size_t count);
/// A scene of some hundred bytes: symbol "s0" holds ten texts, and each symbol after it ten clips of the one before,
/// so that the last unfolds to ten to the power of `levels` texts, each of which may sway.
std::string nestedClips(int levels, bool swaying);
/// In the zlib format, which HTTP calls "deflate".
std::string deflated(const std::string& bytes);

} // namespace test
