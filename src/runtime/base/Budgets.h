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

/// Pixels of a picture. The largest, the picker's letter, has 1.3 million: six times, 32 MiB decoded.
inline constexpr std::uint64_t PICTURE_PIXELS = 8 << 20;
/// All pixels that are kept to be drawn again, of every kind: pictures at their size on the screen, the letters of
/// texts, drop shadows, the board and its pieces. The game's own screens take at most 66 MiB of them in a window of
/// `WINDOW_PIXELS`, while one screen gives way to the next: that leaves 30 MiB, about a third. Past the budget a new
/// bitmap is made with fewer pixels and drawn coarser, never refused or cut.
inline constexpr std::uint64_t PIXEL_BYTES = 96 * MiB;
/// Real pixels of the largest window whose screens keep all their detail within that budget: 2304 x 1296, over twice
/// the design's 1024 x 600 on each axis. A larger window gets the pixels of one of this size, stretched, and so shows
/// its screens whole, only coarser: the game takes no more in a window of 5120 x 2880.
inline constexpr std::uint64_t WINDOW_PIXELS = 2304 * 1296;
/// Pixels of one surface. The largest that the game makes, a background that covers the window, has 3 million in the
/// largest window claimed: over twice that. A larger one gets fewer pixels than asked for, and is drawn coarser.
inline constexpr std::uint64_t SURFACE_PIXELS = 8 << 20;
/// Pixels on a side of a surface, a window or a picture. The longest real one is that of a window of 5120 x 2880.
inline constexpr int MAX_SURFACE_SIDE = 8192;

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
