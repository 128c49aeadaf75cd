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
/// A download goes to the disk as it arrives, and a module is read from its file, so neither is held whole in memory.
inline constexpr std::uint64_t DOWNLOAD_BYTES = 48 * MiB;
/// All files of one content update, on the disk, by their listed sizes; a file listed without one counts as a whole
/// download. The package's 29 files, all of them replaced, take 20 MiB: over twelve times.
inline constexpr std::uint64_t UPDATE_BYTES = 256 * MiB;
/// Files that one content update downloads, all at once; those past it wait for the next start. The package has 29
/// files, and a list of levels some more: over ten times.
inline constexpr std::uint64_t UPDATE_FILES = 500;
/// Any other reply of a server: a list, JSON, a house advert's picture. Real ones are under 500 KB: eight times.
inline constexpr std::uint64_t REPLY_BYTES = 4 * MiB;

/// The network's part of the peak, 12 MiB in all: the replies held in memory, and the buffers of those in flight.
///
/// Replies held in memory at once, each counted from its headers on at its announced length, or at its budget when it
/// announces none. Those that do not fit wait, unread, until others are done. Real screens hold under 2 MiB of them.
inline constexpr std::uint64_t HELD_REPLIES_BYTES = 6 * MiB;
/// What the network layer may buffer of one reply before it is taken: into memory, or onto the disk as it comes.
inline constexpr std::uint64_t REPLY_BUFFER_BYTES = 128 << 10;
/// Connections open at once to one server, as browsers allow, and to all servers together; requests past them wait
/// their turn. So a content update that starts its 500 downloads at once has at most 2 MiB of buffers in flight.
inline constexpr std::uint64_t SERVER_CONNECTIONS = 6;
inline constexpr std::uint64_t CONNECTIONS = 16;
/// From a request's sending to the end of its reply's headers, past which the reply is abandoned. Real servers take
/// under a second, and slow mobile networks a few.
inline constexpr std::uint64_t HEADER_SECONDS = 8;
/// The status line and header fields of a reply, and the trailer of a chunked body. Real servers send under 8 KiB,
/// with their cookies: eight times.
inline constexpr std::uint64_t HEADER_BYTES = 64 << 10;

/// One file of a module, unpacked. The largest, a piece of music, is under 1 MiB: sixteen times.
inline constexpr std::uint64_t UNPACKED_FILE_BYTES = 16 * MiB;
/// All files of a module, unpacked. The game unpacks to 11.3 MiB: about six times.
inline constexpr std::uint64_t UNPACKED_MODULE_BYTES = 64 * MiB;
/// Files of a module's archive, whose directory is read whole. The game has 99: a hundred times.
inline constexpr std::uint64_t ARCHIVE_FILES = 10'000;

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
