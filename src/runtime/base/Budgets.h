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
/// Frames of all symbols of a module, counting those that a number skips. The game has 224: forty times.
inline constexpr std::uint64_t FRAMES = 10'000;
/// The number of one frame: as many as all the frames of a module may be.
inline constexpr std::uint64_t FRAME_NUMBER = 10'000;

/// Display objects that one symbol unfolds into, over all its frames and the clips inside its clips, or that all the
/// scenes of a module describe. The game's largest symbol, the level chooser, unfolds to 4,599: about two and a half
/// times. Each costs under a kilobyte, with its part of the scene: 12,000 shapes take 9 MiB.
inline constexpr std::uint64_t DISPLAY_OBJECTS = 12'000;
/// Texts among those objects, each of which is laid out and drawn into pixels of its own: some 4 KiB for a short one.
/// The level chooser unfolds to 353: over four times.
inline constexpr std::uint64_t TEXT_FIELDS = 1500;
/// Items of one menu of an overlay, each of which is two or three display objects. The largest real menu has 16: over
/// twelve times.
inline constexpr std::uint64_t MENU_ITEMS = 200;
/// Sways among those objects. Each wakes the program on every frame while it shows, and repaints what it moves: 256
/// small texts that sway at once keep a core 4 % busy. The level chooser has 172, one for each level's glint, on all
/// its pages together: one and a half times.
inline constexpr std::uint64_t SWAYS = 256;
/// How deep clips, groups and styles may be nested. The game's deepest symbol has 5 levels.
inline constexpr std::uint64_t NESTING = 32;
/// Shadows and sways of one display object. The game's have two at most.
inline constexpr std::uint64_t EFFECTS_OF_AN_OBJECT = 16;
/// Characters of one text, which is laid out whole, in time and memory in proportion to its length: a long legal or
/// help text of some 6,000 words, in any script. The game's longest has 117.
inline constexpr std::uint64_t TEXT_CHARACTERS = 40'000;
/// Characters of all the texts of one module as its scenes write them, of all the texts that one of its symbols
/// unfolds into, and of all the texts of one menu of an overlay. The game's scenes hold 3,284: twenty times. Laid out
/// and shown, they take under a hundred bytes a character.
inline constexpr std::uint64_t TEXTS_CHARACTERS = 64'000;

/// Actions of an overlay that set each other off: how deep, and how many in all, before the chain is cut off. A real
/// menu's button sets off two or three.
inline constexpr std::uint64_t ACTION_DEPTH = 16;
inline constexpr std::uint64_t ACTIONS_SET_OFF = 1000;

/// Values of one JSON text. The game's store holds about 2,000: fifty times. Each costs some hundred bytes.
inline constexpr std::uint64_t JSON_VALUES = 100'000;

/// Pixels of a picture. The largest, the picker's letter, has 1.3 million: six times, 32 MiB decoded.
inline constexpr std::uint64_t PICTURE_PIXELS = 8 << 20;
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
