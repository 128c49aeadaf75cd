"""Fonts that an overlay may carry, made to cost the font library or the shaper far more than real ones do. Each is a
small font in code: a notdef and one glyph to which every character maps, and what the font makes dear besides."""

import struct
import zlib

# The family of all these fonts: that of every overlay text, which a text that asks for the device's own font of that
# name finds among the registered fonts.
FAMILY = "Cooper Black"
SQUARE = struct.pack(">hhhhhHH4B4h4h", 1, 100, 0, 400, 500, 3, 0, 1, 1, 1, 1, 100, 0, 300, 0, 0, 500, 0, -500)


def tables_in_order(tables):
    """Tables of a font by tag, in the order of their tags, each padded to four bytes."""
    return [(tag, tables[tag] + b"\0" * (-len(tables[tag]) % 4)) for tag in sorted(tables)]


def face_directory(tables, at, version=0x00010000):
    """A face's table of tables, for tables that lie from `at` on; a table of no bytes lies where the next one does."""
    directory = struct.pack(">IHHHH", version, len(tables), 128, 3, len(tables) * 16 - 128)
    for tag, data in tables:
        directory += tag + struct.pack(">III", 0, at, len(data))
        at += len(data)
    return directory


def face(tables, version=0x00010000):
    tables = tables_in_order(tables)
    return face_directory(tables, 12 + 16 * len(tables), version) + b"".join(data for _, data in tables)


def collection(tables, faces, version=0x00010000):
    """A collection of so many faces that share one directory, and so all their tables."""
    tables = tables_in_order(tables)
    header = 12 + 4 * faces
    shared = b"ttcf" + struct.pack(">II", 0x00010000, faces) + struct.pack(">I", header) * faces
    return shared + face_directory(tables, header + 12 + 16 * len(tables), version) + b"".join(d for _, d in tables)


def base_tables(glyphs=2, mapped=1, last=0x7E):
    """What every face needs but its outlines: it maps the characters from a space to `last` to the glyph `mapped`."""
    name = FAMILY.encode("utf-16-be")
    return {
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                             0, 0, 400, 500, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh H hhh hhh 4h h H", 0x00010000, 800, -200, 0, 500, 0, 0, 400, 1, 0, 0,
                             0, 0, 0, 0, 0, 1),
        # Parts may nest as deep as the format allows, so that the library draws whatever a face's glyphs are made of.
        b"maxp": struct.pack(">IH13H", 0x00010000, glyphs, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0xFFFF),
        b"hmtx": struct.pack(">Hh", 500, 0) + struct.pack(">h", 0) * (glyphs - 1),
        b"cmap": struct.pack(">HHHHI HHIII III", 0, 1, 3, 10, 12, 13, 0, 28, 0, 1, 0x20, last, mapped),
        b"name": struct.pack(">HHH HHHHHH", 0, 1, 18, 3, 1, 0x409, 1, len(name), 0) + name,
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, 0, 0, 0, 0, 0, 0, 0),
    }


def truetype_tables(glyphs, mapped=None, last=0x7E):
    """The base tables with these glyphs' outlines, in `loca` of halved offsets."""
    loca, glyf = [0], b""
    for glyph in glyphs:
        glyf += glyph + b"\0" * (len(glyph) % 2)
        loca.append(len(glyf) // 2)
    return base_tables(len(glyphs), len(glyphs) - 1 if mapped is None else mapped, last) | {
        b"loca": struct.pack(f">{len(loca)}H", *loca), b"glyf": glyf}


def plain_collection(faces, last=0x7E):
    """A collection of so many faces of the square."""
    return collection(truetype_tables([b"", SQUARE], last=last), faces)


def composite(parts):
    """A glyph of these glyphs, all at the same place."""
    glyph = struct.pack(">h4h", -1, 0, 0, 500, 500)
    for index, part in enumerate(parts):
        glyph += struct.pack(">HHbb", 0x0022 if index + 1 < len(parts) else 0x0002, part, 0, 0)
    return glyph


def nested_composites(depth):
    """Glyphs each of which is two copies of the one before, from one of no contours on, whose points would pass what
    the library's outlines can hold: the last nests `depth` deep, and the library loads its 2 ** `depth` parts."""
    nothing = struct.pack(">h4h", 0, 0, 0, 0, 0)
    return face(truetype_tables([b"", nothing] + [composite([level, level]) for level in range(1, depth + 1)]))


def png_of(side):
    """A picture of `side` x `side` pixels of one opaque colour, which compresses to a thousandth of them."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    lines = (b"\0" + b"\xe0\x30\x60\xff" * side) * side
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(lines, 9)) + chunk(b"IEND", b""))


def colour_glyph(side):
    """The square, and in one strike of `sbix` a picture of `side` pixels for it."""
    picture = struct.pack(">hh", 0, 0) + b"png " + png_of(side)
    strike = struct.pack(">HHIII", 20, 72, 16, 16, 16 + len(picture)) + picture
    return face(truetype_tables([b"", SQUARE]) | {b"sbix": struct.pack(">HHII", 1, 1, 1, 12) + strike})


def empty_first_records(glyphs, characters):
    """A directory whose first `maxp` and `cmap` records are empty, and lie where bytes say 16 glyphs and no maps; the
    second ones count `glyphs`, and map the first `characters`."""
    tables = tables_in_order(truetype_tables([b"", SQUARE]))
    tables = [(tag, data) for tag, data in tables if tag not in (b"maxp", b"cmap")]
    decoy = struct.pack(">IH", 0x00005000, 16) + b"\0\0"
    maxp = struct.pack(">IH13H", 0x00010000, glyphs, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    cmap = struct.pack(">HHHHI HHIII III", 0, 1, 3, 10, 12, 12, 0, 28, 0, 1, 0x20, 0x20 + characters - 1, 1)
    records = [(b"cmap", b""), (b"cmap", cmap + b"\0" * (-len(cmap) % 4)), (b"maxp", b""),
               (b"maxp", maxp + b"\0" * (-len(maxp) % 4))] + tables
    at = 12 + 16 * len(records)
    directory = struct.pack(">IHHHH", 0x00010000, len(records), 128, 3, len(records) * 16 - 128)
    body = b""
    decoy_at = at + sum(len(data) for _, data in records)
    for tag, data in records:
        where = decoy_at + (0 if tag == b"maxp" else 4 + 2) if not data else at + len(body)
        directory += tag + struct.pack(">III", 0, where, len(data))
        body += data
    return directory + body + decoy + b"\0\0\0\0"


def layout_of_one_substitution(lookups):
    """`GSUB` whose one feature, always on, runs so many lookups, all of them one substitution of the mapped glyph."""
    script_list = struct.pack(">H4sH", 1, b"DFLT", 8) + struct.pack(">HH", 4, 0) + struct.pack(">HHHH", 0, 0xFFFF, 1, 0)
    feature_list = struct.pack(">H4sH", 1, b"ccmp", 8) + struct.pack(f">HH{lookups}H", 0, lookups, *range(lookups))
    lookup = struct.pack(">HHHH", 1, 0, 1, 8) + struct.pack(">HHh", 1, 6, 0) + struct.pack(">HHH", 1, 1, 1)
    lookup_list = struct.pack(f">H{lookups}H", lookups, *([2 + 2 * lookups] * lookups)) + lookup
    header = 10
    return (struct.pack(">IHHH", 0x00010000, header, header + len(script_list),
                        header + len(script_list) + len(feature_list)) + script_list + feature_list + lookup_list)


def many_lookups(lookups):
    return face(truetype_tables([b"", SQUARE]) | {b"GSUB": layout_of_one_substitution(lookups)})


def cff_index(objects, size=4):
    offsets, data = [1], b""
    for item in objects:
        data += item
        offsets.append(len(data) + 1)
    if not objects:
        return b"\0\0"
    return struct.pack(">HB", len(objects), size) + b"".join(o.to_bytes(size, "big") for o in offsets) + data


def cff_number(value):
    return b"\x1d" + struct.pack(">i", value)


def cff_call(subroutine):
    """A call of the local subroutine of that number, which the format biases by 107 for a few of them."""
    return b"\x1c" + struct.pack(">h", subroutine - 107) + b"\x0a"


def cff_table(charstrings, subroutines):
    """A CFF table of these charstrings, named in one range of its charset, and these local subroutines."""
    before = b"\x01\x00\x04\x04" + cff_index([b"Hostile"])
    at = len(before) + 3 + 8 + 23 + 2 + 2
    glyphs = cff_index(charstrings)
    private = cff_number(6) + b"\x13" + cff_index(subroutines)
    charset = struct.pack(">BHH", 2, 1, max(len(charstrings) - 2, 0))
    top = (cff_number(at) + b"\x11" + cff_number(6) + cff_number(at + len(glyphs)) + b"\x12" +
           cff_number(at + len(glyphs) + len(private)) + b"\x0f")
    return before + cff_index([top]) + cff_index([]) + cff_index([]) + glyphs + private + charset


def cff_tables(charstrings, subroutines, glyphs):
    return base_tables(glyphs) | {b"CFF ": cff_table(charstrings, subroutines)}


OPENTYPE = 0x4F54544F


def cff_collection(faces, glyphs):
    """A collection of faces that share one directory, whose `maxp` says one glyph and whose charstrings are so many."""
    return collection(cff_tables([b"\x0e"] * glyphs, [], 1), faces, OPENTYPE)


def subroutine_bomb(levels, calls):
    """A CFF face whose glyph calls a subroutine that calls the next `calls` times, `levels` deep, the last of which
    draws a line."""
    line = b"\x8b\x8c\x05"
    subroutines = [cff_call(level + 1) * calls + b"\x0b" for level in range(levels - 1)] + [line + b"\x0b"]
    return face(cff_tables([b"\x0e", b"\x8b\x8b\x15" + cff_call(0) + b"\x0e"], subroutines, 2), OPENTYPE)


def many_kern_subtables(count):
    """A `kern` table of so many subtables of no pairs, each of which the shaper runs over every glyph."""
    subtable = struct.pack(">HHHHHHH", 0, 14, 1, 0, 0, 0, 0)
    return face(truetype_tables([b"", SQUARE]) | {b"kern": struct.pack(">HH", 0, count) + subtable * count})


def many_morx_subtables(count):
    """A `morx` chain of so many substitutions of no glyphs, each of which the shaper runs over every glyph."""
    lookup = struct.pack(">HHH", 8, 0, 0)
    subtable = struct.pack(">III", 12 + len(lookup), 4, 1) + lookup
    chain = struct.pack(">IIII", 1, 16 + len(subtable) * count, 0, count) + subtable * count
    return face(truetype_tables([b"", SQUARE]) | {b"morx": struct.pack(">HHI", 2, 0, 1) + chain})


def samples():
    """One font of each kind, small enough to start a fuzzer from."""
    return {
        "plain": plain_collection(1),
        "colour-glyph": colour_glyph(16),
        "nested-composites": nested_composites(22),
        "cff-collection": cff_collection(16, 4_097),
        "empty-first-records": empty_first_records(6_688, 9_008),
        "many-lookups": many_lookups(600),
        "subroutine-bomb": subroutine_bomb(4, 40),
        "many-kern-subtables": many_kern_subtables(600),
        "many-morx-subtables": many_morx_subtables(600),
    }


if __name__ == "__main__":
    # hostile_fonts.py FOLDER: writes the samples there.
    import sys
    from pathlib import Path

    for name, font in samples().items():
        (Path(sys.argv[1]) / f"hostile-{name}").write_bytes(font)


