#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What one input from outside the package may cost at most, whatever its content: a download, a module or picture in
/// the app storage, a server's reply. The program and its own content take about 64 MiB; these keep its peak below
/// 256 MiB. Each is what the largest real content needs, with the margin said beside it. An input past one is refused
/// with `overBudget`, and a download in the place of a packaged file gives way to that file.
namespace rt::budget {

constexpr std::uint64_t MiB = 1 << 20;

/// A module, or any other file that is downloaded or read from the app storage. The game packs to 11 MiB: four times.
inline constexpr std::uint64_t DOWNLOAD_BYTES = 48 * MiB;
/// Any other reply of a server: a list, JSON, a house advert's picture. Real ones are under 500 KB: eight times.
inline constexpr std::uint64_t REPLY_BYTES = 4 * MiB;

/// One file of a module, unpacked. The largest, a piece of music, is under 1 MiB: sixteen times.
inline constexpr std::uint64_t UNPACKED_FILE_BYTES = 16 * MiB;
/// All files of a module, unpacked. The game unpacks to 11.3 MiB: about six times.
inline constexpr std::uint64_t UNPACKED_MODULE_BYTES = 64 * MiB;

/// XML of one module, or one list or overlay, in all its documents. The game's scenes take 154 KB: over twenty times.
inline constexpr std::uint64_t XML_BYTES = 4 * MiB;
/// Elements, texts and other nodes of that XML. The game's have 3,320: thirty times. Each costs some hundred bytes.
inline constexpr std::uint64_t XML_NODES = 100'000;
/// One text of a scene, which is laid out whole. The longest real one has 117: thirty times.
inline constexpr std::uint64_t TEXT_BYTES = 4000;
/// Frames of all symbols of a module, counting those that a number skips. The game has 224: forty times.
inline constexpr std::uint64_t FRAMES = 10'000;

/// Values of one JSON text. The game's store holds about 2,000: fifty times. Each costs some hundred bytes.
inline constexpr std::uint64_t JSON_VALUES = 100'000;

/// Decoding one picture holds, at most: its file, which is filtered where it lies; the coefficients of a JPEG in
/// several scans; and its pixels. Those add up to 32 MiB at most: 4 + 12 + 16 for a JPEG, 4 + 20 for a grey PNG.
///
/// A picture's file. The largest real one, the title, has 477 KB: eight times. An advert's picture is a reply, and no
/// longer.
inline constexpr std::uint64_t PICTURE_FILE_BYTES = 4 * MiB;
/// Pixels of a picture. The largest real ones, the backgrounds, have 2048 x 1200, 2.5 million: 1.7 times. Decoded, a
/// picture takes 16 MiB of them, and a grey or palette one 20 MiB while it is converted to colour.
inline constexpr std::uint64_t PICTURE_PIXELS = 2048 * 2048;
/// A PNG of 16 bits a channel is decoded at 8 bytes a pixel and then converted, 12 bytes a pixel in all. Real ones
/// have 8 bits: this is a quarter of the pixels, 12 MiB.
inline constexpr std::uint64_t DEEP_PICTURE_PIXELS = PICTURE_PIXELS / 4;
/// The longest side of a picture: the backgrounds' is 2048, four times.
inline constexpr std::uint64_t PICTURE_SIDE = 8192;
/// A JPEG in several scans keeps all its coefficients until the last: a real one of 2048 x 1200 in 4:2:0 would take
/// 7.4 MiB, and one of `PICTURE_PIXELS` 12 MiB, which this allows.
inline constexpr std::uint64_t JPEG_COEFFICIENT_BYTES = 12 * MiB;
/// Scans of a JPEG, each of which passes over all the coefficients of its components. Encoders write 10 for a colour
/// picture in the usual script, and 24 for one in CMYK: over twice that. So many scans of a picture that keeps
/// `JPEG_COEFFICIENT_BYTES` take a quarter of a second to decode.
inline constexpr std::uint64_t JPEG_SCANS = 64;
/// The work of checking all pictures of a downloaded module whole before it is accepted, which is as slow as decoding
/// them, one after another on the main thread. It is counted in the pixels of the slowest pictures to decode, which
/// take some 30 ns each, so that this much takes under three quarters of a second; what a picture counts is what its
/// decoder will do, as the picture port reckons it. The game's pictures take 13.9 million, the picker's 5.1 million:
/// 1.7 times the game.
inline constexpr std::uint64_t PICTURES_CHECKING_WORK = 24'000'000;
/// Adverts of a list, each of which loads its picture at once and keeps it on the disk until it is shown. The packaged
/// lists have one each; this allows a list that changes its advert every minute for most of an hour.
inline constexpr std::uint64_t ADVERTS = 50;
/// Pixels of one surface: a window of 5120 x 2880 and some. 64 MiB.
inline constexpr std::uint64_t SURFACE_PIXELS = 4096 * 4096;
/// All pictures that are shown at once, decoded at their size on the screen. A screen of the game covers its window
/// some four times over, 38 MiB in a window of 2048 x 1200: three times that.
inline constexpr std::uint64_t SHOWN_PICTURE_BYTES = 128 * MiB;
/// All drop shadows that are cast at once. Real screens cast under 1 MiB of them: thirty times. Past it a shadow is
/// cast with fewer pixels, which its blur hides.
inline constexpr std::uint64_t SHADOW_BYTES = 32 * MiB;

/// An effect, which is decoded whole, unlike music: a second of it takes 345 KiB. The longest real one lasts 3 s: about
/// seven times.
inline constexpr std::uint64_t EFFECT_SECONDS = 20;
/// All effects of a module. The game's last 15 s: eight times, 41 MiB if all are decoded.
inline constexpr std::uint64_t EFFECTS_SECONDS = 120;

/// "NAME holds more than 100,000 XML nodes".
std::string exceeded(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit);
/// That line, as a `std::runtime_error`.
[[noreturn]] void overBudget(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit);
/// "100,000 XML nodes"; "4 MiB of XML" for a whole number of MiB when `unit` begins with "bytes".
std::string describe(std::uint64_t limit, std::string_view unit);

} // namespace rt::budget
