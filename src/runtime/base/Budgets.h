#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

/// What inputs from outside the package may cost at most, whatever their content: downloads, modules, overlays and
/// pictures in the app storage, saved stores, servers' replies. A budget bounds what the program builds and does from
/// an input, not only the bytes it reads; each is what the largest real content needs, with the margin said beside it.
/// An input past one is refused with `overBudget`, whose line names the input and the limit, and a download in the
/// place of a packaged file gives way to that file. Past the budget of kept pixels, alone, nothing is refused: what is
/// made then is drawn coarser.
///
/// The budgets of each kind bound what it may hold at once, and `CEILING_BYTES` at the end adds them up.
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

/// The network's part of the peak, some 11 MiB in all: the replies held in memory, and the buffers of those in flight.
///
/// Replies held in memory at once, each counted from its headers on at its announced length; one that announces none
/// takes a little at first and its budget once it brings more. Those that do not fit wait, unread, until others are
/// done. Real screens hold under 2 MiB of them: two and a half times, and a whole reply of the largest kind beside a
/// little for every connection.
inline constexpr std::uint64_t HELD_REPLIES_BYTES = 5 * MiB;
/// What the network layer may buffer of one reply before it is taken: into memory, or onto the disk as it comes, where
/// it goes in pieces of half of this rather than as the server chunks it.
inline constexpr std::uint64_t REPLY_BUFFER_BYTES = 128 << 10;
/// Connections open at once to one server, as browsers allow, and to all servers together; requests past them wait
/// their turn. So a content update that starts its 500 downloads at once has at most 2 MiB of buffers in flight.
inline constexpr std::uint64_t SERVER_CONNECTIONS = 6;
inline constexpr std::uint64_t CONNECTIONS = 16;
/// Connections past `CONNECTIONS` that only a request to a server with none may take, so that slow servers that hold
/// all the others never keep requests to the rest from going. Real content reaches three servers or four besides the
/// one of its update; the held replies gave up a MiB for these.
inline constexpr std::uint64_t SPARE_CONNECTIONS = 4;
/// All connections that may be open at once, the spare ones among them.
inline constexpr std::uint64_t ALL_CONNECTIONS = CONNECTIONS + SPARE_CONNECTIONS;
/// Redirects that one request follows. Real servers send one or two.
inline constexpr std::uint64_t REDIRECTS = 10;
/// From a request's sending, once its turn has come, to the end of its reply's headers, past which the reply is
/// abandoned. Real servers take under a second, and slow mobile networks a few; the device-wide store still takes a
/// reply that comes after its own 20 s have passed.
inline constexpr std::uint64_t HEADER_SECONDS = 30;
/// A reply's body is watched in spans of this long, from the end of its head; a span that brings fewer than
/// `SLOWEST_BYTES` ends the reply, so that one whose server falls silent, or trickles, ends in a bound. Real servers
/// pause for under a second. A span in which the reply waits for room in memory is not counted.
inline constexpr std::uint64_t SILENCE_SECONDS = 30;
/// What each span of a body must bring: 68 bytes a second. The slowest network served, 8 KiB a second over a poor
/// mobile link, shared by all `CONNECTIONS` at once, gives each 512 bytes a second: seven times. A body that trickles a
/// byte in 20 s so ends after 30 s, not after hours.
inline constexpr std::uint64_t SLOWEST_BYTES = 2 << 10;
/// A chunked body's framing, the line before each chunk and the break after it, which the network layer reads and
/// throws away: at most a byte for every `BODY_BYTES_A_FRAMING_BYTE` of the body, besides a buffer's worth, past which
/// the reply is abandoned. A chunk costs some work whatever its size, so that a body in chunks of a byte would cost
/// fourteen times what it costs whole, and the line before a chunk could grow without end; within the budget a body
/// costs at most twice as much. Real servers frame chunks of kilobytes in a few bytes each.
inline constexpr std::uint64_t BODY_BYTES_A_FRAMING_BYTE = 8;
/// The status line and header fields of a reply, and the trailer of a chunked body. Real servers send under 8 KiB,
/// with their cookies: eight times.
inline constexpr std::uint64_t HEADER_BYTES = 64 << 10;
/// The longest line of a reply's head that the network layer gathers before it is counted against that budget: one
/// longer fails. It is libcurl's own bound, and no real line comes near it.
inline constexpr std::uint64_t HEADER_LINE_BYTES = 100 << 10;

/// One file of a module, unpacked. The largest, a piece of music, is under 1 MiB: eight times. A piece of music is held
/// whole while it plays.
inline constexpr std::uint64_t UNPACKED_FILE_BYTES = 8 * MiB;
/// The code of a module, which runs only when the publisher has signed it and then takes the place of the packaged
/// game's, counted in the base. The game's is 0.4 MiB, and 14 MiB in a build for finding faults.
inline constexpr std::uint64_t CODE_BYTES = 16 * MiB;
/// All files of a module, unpacked. The game unpacks to 11.3 MiB: about six times.
inline constexpr std::uint64_t UNPACKED_MODULE_BYTES = 64 * MiB;
/// Files of a module's archive, whose directory is read whole. The game has 99: a hundred times.
inline constexpr std::uint64_t ARCHIVE_FILES = 10'000;

/// XML of one module, or one list or overlay, in all its documents. The game's scenes take 154 KB: over twenty times.
inline constexpr std::uint64_t XML_BYTES = 4 * MiB;
/// Elements, texts, other nodes and attributes of that XML, for each of which the parser keeps some 65 bytes. The
/// game's have 3,324 nodes and 8,690 attributes: over eight times.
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
/// Real pixels a second that repainting what sways and what clips that play change may fill with shapes and cached
/// pixels, with the work of making what they show counted as the pixels composited in the same time, before they step
/// less often: some 33 windows of 1024 x 600, about 1 % of a core. The game's sways are small glints and fireflies; a
/// module that sways a window-sized object over a dozen shadowed ones fills some 15 million a frame, and steps in every
/// 32nd; a clip whose frames decode a picture of 2048 x 1200 each turns, at 30 frames a second, in every 128th.
inline constexpr std::uint64_t COMPOSITED_PIXELS_A_SECOND = 20'000'000;
/// Real pixels that one repaint may fill, some tenth of a second. The game's deepest screen fills 3.4 times its window:
/// 47 million in a window of 5120 x 2880, under half of this. Layers past it, as thousands of window-sized pictures
/// are, make the repaint composite the window with fewer pixels, stretched, down to a 32nd of them on each axis.
inline constexpr std::uint64_t COMPOSITED_PIXELS_A_PAINT = 128'000'000;
/// Display objects of a picker that are read for its buttons and pages, where a page that comes first in its container
/// is read twice. The packaged picker reads 16: some three hundred times.
inline constexpr std::uint64_t PICKER_OBJECTS_READ = 5000;
/// How deep clips, groups and styles may be nested. The game's deepest symbol has 5 levels.
inline constexpr std::uint64_t NESTING = 32;
/// Shadows and sways of one display object. The game's have two at most.
inline constexpr std::uint64_t EFFECTS_OF_AN_OBJECT = 16;
/// Characters of one text, which is laid out whole, in time and memory in proportion to its length: a long legal or
/// help text of some 6,000 words, in any script. The game's longest has 117. Whatever a text comes from, a field shows
/// its first so many, and a line says so; a log shows its latest.
inline constexpr std::uint64_t TEXT_CHARACTERS = 40'000;
/// Combining marks in a row, all of which the shaper places on the one character before them, in time that grows
/// faster than their number: in Dosis, 20,000 take 0.24 s and 40,000 take 0.75 s, where a text of as many characters
/// with 30 marks on each letter takes 0.06 s. Unicode's stream-safe text format allows 30, far more than any language
/// writes on one letter; the game's texts have none. A field shows a text without those past them, and a line says so.
inline constexpr std::uint64_t COMBINING_MARKS = 30;
/// Characters of all the texts of one module as its scenes write them, of all the texts that one of its symbols
/// unfolds into, and of all the texts of one menu of an overlay. The game's scenes hold 3,284: twenty times. Laid out
/// and shown, they take under a hundred bytes a character.
inline constexpr std::uint64_t TEXTS_CHARACTERS = 64'000;
/// What painting the letters of one text may cost, in the real pixels that filling takes as long as, which counts the
/// size of each letter, its outline, and the density of the window (`rt::paintingWork`): at most half a second.
/// Outlines are dear: some 800 outlined letters of a reading size take it. The package's dearest text, the picker's
/// welcome, takes 13 million in the largest window of `WINDOW_PIXELS`: nineteen times. A text past it shows without
/// its letters, and a line says so.
inline constexpr std::uint64_t TEXT_PAINTING_WORK = 256'000'000;
/// What painting the letters of all the texts that one symbol unfolds into, or that one menu of an overlay shows, may
/// cost, counted in the same way at the design's density, since they are judged before they are shown: half a second
/// or so. The game's dearest symbol, the medals screen, takes 59 million: over eight times.
inline constexpr std::uint64_t TEXTS_PAINTING_WORK = 512'000'000;

/// Actions of an overlay that set each other off: how deep, and how many in all, before the chain is cut off. A real
/// menu's button sets off two or three.
inline constexpr std::uint64_t ACTION_DEPTH = 16;
inline constexpr std::uint64_t ACTIONS_SET_OFF = 1000;

/// The last guard, for what no budget names: content from outside the package, a module or an overlay, whose reading
/// and first showing take more than this of the main thread's processor time is given up, and the packaged copy shows
/// in its place. The packaged picker takes 0.2 s, and the dearest downloaded pickers that the budgets let through
/// 0.8 s: six times.
inline constexpr std::uint64_t FIRST_SHOWING_MILLISECONDS = 5000;
/// So is content that keeps the main thread busier than this share of a core for so long, while it shows and nobody
/// touches the program. Every real screen at rest takes 1 or 2 %, and the dearest pickers that the budgets let through
/// no more: twenty-five times.
inline constexpr std::uint64_t BUSY_PERCENT = 50;
inline constexpr std::uint64_t BUSY_SECONDS = 20;

/// Values of one JSON text. The game's store holds about 2,000: fifty times. Each costs some hundred bytes.
inline constexpr std::uint64_t JSON_VALUES = 100'000;
/// Levels of one JSON text, whose values are copied, compared and destroyed by recursion. The game's store and the
/// servers' replies nest 3 deep.
inline constexpr std::uint64_t JSON_NESTING = 200;
/// A saved store, which is read whole and then parsed. The game's 2,000 values, of keys such as "earnedStars160", take
/// some 60 KB: over fifteen times. A store past it is set aside, and the game begins afresh.
inline constexpr std::uint64_t STORE_BYTES = 1 * MiB;
/// The device's own id, kept in the app storage: 128 characters or a few more. A kept one past it is set aside.
inline constexpr std::uint64_t DEVICE_ID_BYTES = 1024;
/// The digest kept beside a downloaded file, which tells whether the file is current: 32 hexadecimal digits.
inline constexpr std::uint64_t TAG_BYTES = 64;
/// A build or a simulated device named on the command line. The largest of ours, a phone's, has 12 KB: eighty times.
inline constexpr std::uint64_t DESCRIPTION_BYTES = 1 * MiB;
/// A file of the package that is read whole. The largest, the packed game, has 11 MiB. They are the program's own: this
/// only keeps a damaged installation from costing more than a download may.
inline constexpr std::uint64_t PACKAGED_FILE_BYTES = DOWNLOAD_BYTES;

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

/// All pixels that are kept to be drawn again, of every kind: pictures at their size on the screen, the letters of
/// texts, drop shadows, the board and its pieces. The game's own screens take at most 66 MiB of them in a window of
/// `WINDOW_PIXELS`, while one screen gives way to the next: that leaves 26 MiB, over a quarter. Past the budget a new
/// bitmap is made with fewer pixels and drawn coarser, never refused or cut.
inline constexpr std::uint64_t PIXEL_BYTES = 92 * MiB;
/// Real pixels of the largest window whose screens keep all their detail within that budget: 2304 x 1296, over twice
/// the design's 1024 x 600 on each axis. A larger window gets the pixels of one of this size, stretched, and so shows
/// its screens whole, only coarser: the game takes no more in a window of 5120 x 2880.
inline constexpr std::uint64_t WINDOW_PIXELS = 2304 * 1296;
/// Pixels of one surface. The largest that the game makes, a background that covers the window, has 3 million in the
/// largest window claimed: over twice that. A larger one gets fewer pixels than asked for, and is drawn coarser.
inline constexpr std::uint64_t SURFACE_PIXELS = 8 << 20;
/// Pixels on a side of a surface or a window. The longest real one is that of a window of 5120 x 2880.
inline constexpr int MAX_SURFACE_SIDE = 8192;
/// Of those pixels, the dear ones that a step made, which no node draws at the moment but are kept for when a clip
/// comes round to the frame that made them, or a sway to the same place: shadows cast and texts drawn, the latest
/// first. The game's screens play no clips and keep none; a clip that loops over two frames of a window-sized shape
/// with two shadows each keeps 12 MiB of them in the default window. They are a part of `PIXEL_BYTES`, within the third
/// that the game leaves.
inline constexpr std::uint64_t KEPT_IDLE_BYTES = 16 * MiB;

/// An effect, which is decoded whole, unlike music: a second of it takes 345 KiB. The longest real one lasts 3 s: about
/// seven times.
inline constexpr std::uint64_t EFFECT_SECONDS = 20;
/// An Ogg Vorbis effect's file. The decoder passes over pages and packets that make no sound without a pause, as it
/// opens the file and as it decodes, so this bounds its work: under 0.1 s. The richest real stream, in stereo at the
/// highest quality, takes 1.3 MB for an effect at its longest: three times.
inline constexpr std::uint64_t EFFECT_OGG_BYTES = 4 * MiB;
/// The files of all effects of a module, which are judged one after another as the module is read: some 0.2 s at
/// most. The game's sounds, its music among them, take 1.9 MB: four times.
inline constexpr std::uint64_t EFFECTS_BYTES = 8 * MiB;
/// All effects of a module. The game's last 15 s: over two and a half times, 13.5 MiB if all are decoded, which leaves
/// room for the package's own 5 MiB within 20 MiB.
inline constexpr std::uint64_t EFFECTS_SECONDS = 40;

/// Fonts that overlays carry, which the program registers with the system's font library. That keeps each file, and
/// what it builds of each face, for as long as the program runs, so these bound all that it registers together; each
/// font is judged from its own tables before the library sees it. The fonts that texts use, Liberation Sans, Dosis and
/// URW Bookman, have one face each, of at most 2,620 glyphs, whose maps name 4,912 characters, in 0.4 MB at most.
///
/// Bytes of the font files: two such fonts, or one of many scripts such as DejaVu Sans, of 0.76 MB.
inline constexpr std::uint64_t FONT_BYTES = 1 * MiB;
/// Faces of those files: a family in a few weights, twice over.
inline constexpr std::uint64_t FONT_FACES = 16;
/// Glyphs of all those faces: 25 times.
inline constexpr std::uint64_t FONT_GLYPHS = 65'536;
/// Characters that the maps of all those faces name, each of which the library puts in its sets of what a face can
/// show: 13 times, since each of its maps counts. Registering a face that maps a million takes the library some 70 ms.
inline constexpr std::uint64_t FONT_CHARACTERS = 65'536;
/// What drawing one glyph of those faces builds: the library loads each part of a glyph made of others, once for each
/// time that it is named, and its outlines' points. Liberation Sans's dearest glyph has 338 points, its parts counted
/// as one each, and DejaVu Sans's 852: over twelve and four times. Parts nest one deep in Liberation Sans, four in
/// DejaVu Sans: twice.
inline constexpr std::uint64_t FONT_GLYPH_POINTS = 4096;
inline constexpr std::uint64_t FONT_GLYPH_NESTING = 8;
/// The same of a glyph of CFF outlines, whose charstrings call subroutines: URW Bookman's nest eight deep and one of
/// its glyphs makes 30 calls, Dosis's four deep and 15. The nesting is the format's own limit; the calls eight times.
inline constexpr std::uint64_t FONT_SUBROUTINE_NESTING = 10;
inline constexpr std::uint64_t FONT_GLYPH_CALLS = 256;
/// Operators of all the charstrings of a font's faces, each glyph's subroutines expanded, which the program walks as
/// it judges the font, at some 25 ns each, and the library when it draws them all: URW Bookman takes 28 a glyph, so a
/// font of all the glyphs that `FONT_GLYPHS` allows would take 1.9 million at that rate. Twice, and 0.1 s.
inline constexpr std::uint64_t FONT_OUTLINE_OPERATIONS = 4 << 20;
/// The shaper's work for each character of a text: every subtable of every lookup of the layout tables may be tried on
/// every glyph, and on each glyph that a multiple substitution makes of one, at some 10 ns each. Liberation Sans has
/// 85, and makes one glyph of each character: six times, so that a text of `TEXT_CHARACTERS` takes 0.2 s at most.
inline constexpr std::uint64_t FONT_SHAPING_STEPS = 512;
/// Glyphs that one character may become, which the shaper holds for each character of a text. Scripts whose vowels
/// split in two or three need the most: over twice.
inline constexpr std::uint64_t FONT_GLYPHS_A_CHARACTER = 8;
/// How deep contextual lookups run one another. One deep in Liberation Sans, none in Dosis: eight times.
inline constexpr std::uint64_t FONT_LOOKUP_NESTING = 8;

/// The peak of the program's resident memory in its default window, whatever arrives, alone or all at once: its base,
/// and the most that each kind of work may hold at once, from the budgets above.
inline constexpr std::uint64_t CEILING_BYTES = 256 * MiB;
/// The program and its libraries, with its own content but for what that shares with the kinds below. The game's build
/// peaks at 75 MiB, of which 16.5 are the kept pixels of its screens; the libraries of HTTP and TLS take 4 of the rest.
inline constexpr std::uint64_t BASE_BYTES = 60 * MiB;
/// Reading and building a module: its XML, which the parser copies, with the parser's nodes and attributes; and what
/// its symbols unfold into, at what each display object, text field and character of text costs.
inline constexpr std::uint64_t BUILDING_BYTES =
    XML_BYTES + XML_NODES * 65 + DISPLAY_OBJECTS * 800 + TEXT_FIELDS * 4096 + TEXTS_CHARACTERS * 100;
/// Decoding one picture: its file, and a JPEG's coefficients with its pixels, or a grey PNG's pixels as they are
/// converted to colour at 5 bytes a pixel.
inline constexpr std::uint64_t DECODING_BYTES =
    PICTURE_FILE_BYTES + std::max(JPEG_COEFFICIENT_BYTES + 4 * PICTURE_PIXELS, 5 * PICTURE_PIXELS);
/// Decoded effects: a downloaded module's, at 345 KiB a second, and the package's own 5 MiB.
inline constexpr std::uint64_t EFFECT_BYTES = EFFECTS_SECONDS * 345 * 1024 + 5 * MiB;
/// Replies held in memory, and what the network layer buffers of those it is answering: a head and the line of it
/// that is being read, and a piece of the body.
inline constexpr std::uint64_t NETWORK_BYTES =
    HELD_REPLIES_BYTES + ALL_CONNECTIONS * (REPLY_BUFFER_BYTES + HEADER_BYTES + HEADER_LINE_BYTES);
/// The piece of music that plays, which is held whole.
inline constexpr std::uint64_t MUSIC_BYTES = UNPACKED_FILE_BYTES;
/// A repaint past `COMPOSITED_PIXELS_A_PAINT`, composited with fewer pixels than the default window has.
inline constexpr std::uint64_t COMPOSITING_BYTES = 4 * 1024 * 600;
/// Registered fonts: their files, which the font library keeps, and what it builds of them, a quarter of a byte a
/// character mapped and under a KiB a face: counted at a byte and 4 KiB.
inline constexpr std::uint64_t FONTS_BYTES = FONT_BYTES + FONT_CHARACTERS + FONT_FACES * 4 * 1024;
static_assert(BASE_BYTES + PIXEL_BYTES + BUILDING_BYTES + DECODING_BYTES + EFFECT_BYTES + NETWORK_BYTES + MUSIC_BYTES +
                      COMPOSITING_BYTES + FONTS_BYTES <=
                  CEILING_BYTES,
              "the budgets add up to more than the program's ceiling");

/// "NAME holds more than 100,000 XML nodes".
std::string exceeded(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit);
/// That line, as a `std::runtime_error`.
[[noreturn]] void overBudget(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit);
/// "100,000 XML nodes"; "4 MiB of XML" for a whole number of MiB when `unit` begins with "bytes".
std::string describe(std::uint64_t limit, std::string_view unit);

} // namespace rt::budget
