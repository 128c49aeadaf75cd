"""Inputs from outside the package that are made to cost the program far more than real content does. Each is made
here, in code: a file of the app storage, a saved store, or what a server of our own answers."""

import hashlib
import io
import json
import random
import struct
import subprocess
import zipfile
import zlib

PICKER = "combopicker.qfm"
OVERLAY = "testingMessage.qfm"
GAME_STORE = "MirebloomVZLfree.json"
# The device-wide store, named by the device's id, which a desktop does not know.
DEVICE_STORE = "unknown.json"
NAME_STORE = "sel_name.json"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
HUGE_LENGTH = 0x7FFFFF00
MiB = 1 << 20


# Pictures and sounds


def chunk(kind, data, length=None):
    return struct.pack(">I", len(data) if length is None else length) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data)
    )


def png(before=b"", after=b""):
    """One grey pixel, with other chunks before and after its image data."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
    return PNG_SIGNATURE + header + before + chunk(b"IDAT", zlib.compress(b"\0\x80")) + after + chunk(b"IEND", b"")


def colour_png(width, height, lines, level):
    """A PNG of 8-bit colour, from its filtered lines."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    return PNG_SIGNATURE + header + chunk(b"IDAT", zlib.compress(lines, level)) + chunk(b"IEND", b"")


def noise_png(width, height, seed):
    """Colours that do not compress, so that the file is about as large as its pixels."""
    rows = random.Random(seed).randbytes(width * 3 * height)
    lines = b"".join(b"\0" + rows[y * width * 3 : (y + 1) * width * 3] for y in range(height))
    return colour_png(width, height, lines, 1)


def striped_png(width, height, seed):
    """One row of noise again and again: a small file that decodes to a large picture, each seed another."""
    row = b"\0" + random.Random(seed).randbytes(width * 3)
    return colour_png(width, height, row * height, 9)


def claimed(kind):
    """A chunk that claims nearly 2 GB, and ends the file after a few bytes of it."""
    return struct.pack(">I", HUGE_LENGTH) + kind + b"Comment\0"


def repeated_scans_jpeg(side, scans):
    """A grey progressive JPEG, encoded by ImageMagick, whose last scan comes again and again."""
    command = ["convert", "-size", f"{side}x{side}", "xc:gray60", "-colorspace", "Gray", "-interlace", "JPEG", "jpg:-"]
    encoded = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    last = encoded.rindex(b"\xff\xda")
    return encoded[:last] + encoded[last:-2] * scans + b"\xff\xd9"


def ogg_crc(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = (crc << 1 ^ 0x04C11DB7 if crc & 0x80000000 else crc << 1) & 0xFFFFFFFF
    return crc


def lying_ogg(seconds):
    """Silence of so many seconds, encoded by SoX, with a copy of its first page in front that claims a rate of
    4,294,967,295 and whose checksum is wrong: a decoder skips that page, a reader of pages might believe it."""
    command = ["sox", "-n", "-r", "44100", "-c", "2", "-C", "-1", "-t", "ogg", "-", "trim", "0", str(seconds)]
    encoded = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    first = encoded[: encoded.index(b"OggS", 4)]
    rate_at = first.index(b"\x01vorbis") + 12
    liar = bytearray(first[:rate_at] + struct.pack("<I", 0xFFFFFFFF) + first[rate_at + 4 :])
    liar[22:26] = struct.pack("<I", ogg_crc(bytes(liar[:22]) + b"\0\0\0\0" + bytes(liar[26:])) ^ 1)
    return bytes(liar) + encoded


# Modules


def repeated(text, total):
    """Yields `text` again and again, in pieces of some MiB, until `total` bytes."""
    piece = text * ((4 * MiB) // len(text))
    for _ in range(total // len(piece)):
        yield piece


def module_with(original, replaced):
    """A module's bytes: the original's files, with files replaced or added, each `bytes` or an iterable of pieces."""
    files = zipfile.ZipFile(io.BytesIO(original))
    memory = io.BytesIO()
    with zipfile.ZipFile(memory, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as module:
        for name in files.namelist():
            if name not in replaced:
                module.writestr(name, files.read(name))
        for name, content in replaced.items():
            with module.open(name, "w", force_zip64=True) as file:
                for piece in [content] if isinstance(content, bytes) else content:
                    file.write(piece)
    return memory.getvalue()


def shown_in_picker(picker, body, extra=None):
    """The picker as it is, with a symbol of this body shown over its main screen, and other files beside it."""
    scene = zipfile.ZipFile(io.BytesIO(picker)).read("picker.scene.xml").decode()
    scene = scene.replace('<symbol name="main">', '<symbol name="main"><clip symbol="hostile" pointer="false"/>', 1)
    return {
        "picker.scene.xml": scene.encode(),
        "hostile.scene.xml": f"<scene><symbol name='hostile'>{body}</symbol></scene>".encode(),
        **(extra or {}),
    }


def empty_elements(start, end, total):
    yield start
    yield from repeated(b"<a/>", total)
    yield end


def frames_scene(symbols):
    rows = "".join(f'<symbol name="s{n}"><frame number="10000"/></symbol>' for n in range(symbols))
    return f"<scene>{rows}</scene>".encode()


def texts(count, text, wrap=False):
    return f"<text width='1000' height='600' wrap='{str(wrap).lower()}' text='{text}'/>" * count


def many_attributes(total):
    """One element of as many empty attributes as fit in `total` bytes."""
    count = (total - 64) // 5
    return b"<scene><style name='a'" + b" b=''" * count + b"/></scene>"


def nested_clips():
    """Some hundred bytes that unfold into 9,000 swaying texts: each symbol holds ten of the one below."""
    symbols = ['<symbol name="n0">' + '<text text="x"><sway by="4"/></text>' * 10 + "</symbol>"]
    symbols += [f'<symbol name="n{level}">' + f'<clip symbol="n{level - 1}"/>' * 10 + "</symbol>" for level in (1, 2)]
    return "".join(symbols), '<clip symbol="n2"/>' * 9


def everything(picker):
    """Nearly all that each budget of a module allows, at once: window-sized pictures, shadowed shapes, large stored
    files, texts in large boxes, some of them swaying, and many described elements."""
    pictures = {f"hostile/{n}.png": striped_png(1024, 600, n) for n in range(25)}
    shown = "".join(f"<picture src='hostile/{n}.png'/>" for n in range(25))
    shapes = "<rect width='1000' height='600' fill='#80ff0000'><shadow blur='30' distance='8'/></rect>" * 16
    words = "a few words of a text that is fifty-five characters long"
    boxed = f"<text width='1000' height='600' wrap='true' text='{words}'/>" * 800
    swaying = f"<text width='1000' height='600' text='{words}'><sway by='4'/></text>" * 200
    stored = {f"hostile/stored-{n}.bin": random.Random(n).randbytes(7 * MiB) for n in range(6)}
    many = "<rect width='1' height='1' visible='false'/>" * 10_000
    return shown_in_picker(
        picker, shown + shapes + boxed + swaying,
        {**pictures, **stored, "many.scene.xml": f"<scene><symbol name='many'>{many}</symbol></scene>".encode()})


def looping_clip():
    """Some 300 bytes of XML: a clip that plays for ever between two frames, each a window-sized rectangle with two
    blurred shadows, so that each frame builds what the last one took down."""
    shadows = "<shadow blur='40' distance='8'/><shadow blur='40' distance='8' angle='270'/>"
    frames = "".join(f"<frame><rect width='1024' height='600' fill='{fill}'>{shadows}</rect></frame>"
                     for fill in ("#336699", "#993366"))
    return f"<scene><symbol name='loop' play='true'>{frames}</symbol></scene>".encode()


def noise_jpeg(width, height, seed):
    command = ["convert", "-size", f"{width}x{height}", "-seed", str(seed), "xc:", "+noise", "Random", "-quality", "90",
               "jpg:-"]
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


def flipping_pictures():
    """A clip that plays for ever between two frames, each another JPEG of 2048 x 1200 shown over the window, so that
    each frame decodes and scales the picture that the last one let go."""
    frames = "".join(f"<frame><picture src='{name}.jpg' width='1024' height='600'/></frame>" for name in "ab")
    return {"flip.scene.xml": f"<scene><symbol name='flip' play='true'>{frames}</symbol></scene>".encode(),
            **{f"{name}.jpg": noise_jpeg(2048, 1200, seed) for seed, name in enumerate("ab")}}


def shadowed_swaying_group():
    """A group of as many shadows as an object may have, each of the largest blur, over three window-sized children
    that sway, so that each of their steps changes what the shadows are cast from."""
    shadows = "<shadow blur='255' distance='8'/>" * 16
    children = "".join(f"<rect width='1024' height='600' fill='#40336699'><sway property='{axis}' by='6'/></rect>"
                       for axis in ("x", "y", "alpha"))
    return f"<group>{shadows}{children}</group>"


def picture_at_many_sizes(count):
    """One JPEG of noise, 1024 x 600, shown `count` times, each at another width."""
    command = ["convert", "-size", "1024x600", "xc:", "+noise", "Random", "-quality", "90", "jpg:-"]
    jpeg = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    shown = "".join(f"<picture src='p.jpg' width='{100 + n}' height='600'/>" for n in range(count))
    return shown, {"p.jpg": jpeg}


def slow_pictures(count):
    """Grey progressive JPEGs of 2048 x 2048 with 64 scans each: each within the budgets of a picture, together past
    that of checking a module's pictures."""
    once = repeated_scans_jpeg(2048, 1)
    jpeg = repeated_scans_jpeg(2048, 65 - once.count(b"\xff\xda"))
    return {f"hostile/{n}.jpg": jpeg for n in range(count)}


# Inputs whose steps come seconds apart, whose rest is measured for longer.
REST_SECONDS = {"clip-of-two-distinct-pictures": 20, "shadowed-group-over-swaying-children": 40}


def picker_inputs(picker):
    """Downloads in the place of the packaged picker, by name: each a dict of the files replaced or added."""
    scene = "picker.scene.xml"
    manifest = zipfile.ZipFile(io.BytesIO(picker)).read("module.xml").strip()
    opening = manifest.removesuffix(b"/>") + b">"
    symbols, shown = nested_clips()
    return {
        "png-text-before-image": {"hostile.png": png(before=claimed(b"tEXt"))},
        "png-ztxt-after-image": {"hostile.png": png(after=claimed(b"zTXt"))},
        "png-itxt-before-image": {"hostile.png": png(before=claimed(b"iTXt"))},
        "xml-elements-in-a-scene": {scene: empty_elements(b"<scene>", b"</scene>", 180 * MiB)},
        "xml-elements-in-the-manifest": {"module.xml": empty_elements(opening, b"</module>", 180 * MiB)},
        # Small enough to unpack, but not to parse.
        "xml-elements-in-a-file-of-12-mib": {scene: empty_elements(b"<scene>", b"</scene>", 12 * MiB)},
        "frames-of-many-symbols": {"frames.scene.xml": frames_scene(4000)},
        "text-of-4-mb": shown_in_picker(picker, texts(1, "word " * 800_000, wrap=True)),
        "text-boxes": shown_in_picker(picker, texts(1000, "t")),
        "nested-swaying-clips": shown_in_picker(picker, shown, {"nested.scene.xml":
                                                                f"<scene>{symbols}</scene>".encode()}),
        "wrapped-texts-100": shown_in_picker(picker, texts(100, "word " * 800, wrap=True)),
        "wrapped-texts-1000": shown_in_picker(picker, texts(1000, "word " * 800, wrap=True)),
        "jpeg-of-repeated-scans": shown_in_picker(
            picker, "<picture src='hostile.jpg'/>", {"hostile.jpg": repeated_scans_jpeg(2896, 20_000)}),
        "ogg-with-a-lying-page": shown_in_picker(
            picker, "", {"sound.scene.xml": b"<scene><sound name='hostile' src='hostile.ogg'/></scene>",
                         "hostile.ogg": lying_ogg(600)}),
        "pictures-slow-to-check": shown_in_picker(picker, "", slow_pictures(30)),
        "one-picture-at-1000-sizes": shown_in_picker(picker, *picture_at_many_sizes(1000)),
        "one-picture-at-11000-sizes": shown_in_picker(picker, *picture_at_many_sizes(11_000)),
        # Layers that all show through one another, as many as the budget of display objects allows.
        "window-sized-layers": shown_in_picker(picker, "<rect width='1024' height='600' fill='#04ff8000'/>" * 11_000),
        "window-sized-shadows": shown_in_picker(
            picker, "<rect width='1000' height='600' fill='#336699'><shadow blur='40' distance='8'/></rect>" * 11_000),
        "everything-a-module-may-hold": everything(picker),
        # Beside the picker's own scenes, all the XML that a module may hold, as attributes of one element.
        "xml-attributes-in-a-scene": {"attributes.scene.xml": many_attributes(4 * MiB - 64 * 1024)},
        "text-of-accents-at-size-1000": shown_in_picker(
            picker, "<text size='1000' outline='#000000' outlineWidth='100' text='a" + "\u0301" * 39_999 + "'/>"),
        "clip-looping-over-shadowed-frames": shown_in_picker(picker, "<clip symbol='loop'/>",
                                                             {"loop.scene.xml": looping_clip()}),
        "clip-of-two-distinct-pictures": shown_in_picker(picker, "<clip symbol='flip'/>", flipping_pictures()),
        "shadowed-group-over-swaying-children": shown_in_picker(picker, shadowed_swaying_group()),
    }


def overlay_with_texts(overlay, count):
    """The testing message's overlay, shown on the main menu, with so many texts in large boxes."""
    items = "".join(
        f"<item type='static' medium='text' text='t' x='0' y='0' width='1000' height='600' fontsize='20'/>"
        for _ in range(count)
    )
    description = (
        "<promotion><config visibleOn='main_menu' width='1024' height='600'/>"
        f"<menu id='root'>{items}</menu></promotion>"
    )
    return module_with(overlay, {"testingMessage.xml": description.encode()})


def overlay_with_font(overlay, font, text="t", count=1):
    """The testing message's overlay, whose asset module also carries this font, in which its texts are drawn: they ask
    for the device's own font of their family, which the registered one is."""
    files = zipfile.ZipFile(io.BytesIO(overlay))
    manifest = files.read("module.xml").decode()
    manifest = manifest.replace("</module>", "<asset name='hostile.qfm'/><asset name='hostilefontdef'/></module>")
    items = "".join(
        f"<item type='static' medium='text' text='{text}' x='0' y='{200 * index}' width='1000' height='200' "
        "fontsize='40' embedFont='false'/>"
        for index in range(count)
    )
    description = (
        "<promotion><config visibleOn='main_menu' width='1024' height='600'/>"
        f"<menu id='root'>{items}</menu></promotion>"
    )
    return module_with(overlay, {"module.xml": manifest.encode(), "hostile.qfm": font,
                                 "testingMessage.xml": description.encode()})


def large_store(total):
    """A saved store that is valid JSON, of one long text."""
    yield b'{"hostile":"'
    yield from repeated(b"a", total)
    yield b'"}'


def name_store(name):
    """The picker's saved store of the player's name."""
    return json.dumps({"name": name}, ensure_ascii=False).encode()


def empty_objects(count):
    """JSON members that are empty objects, such as a saved store or a server's reply may hold."""
    return ",".join(f'"k{n}":{{}}' for n in range(count)).encode()


def numbers(count):
    return b"[" + b",".join([b"0"] * count) + b"]"


def device_store_reply(members):
    """What the device-wide store's service answers: values for the store, as JSON members."""
    return b'{"subObjects":{' + members + b"}}"


# What a server of our own answers


def file_bytes(number, size):
    """The content of a listed file: the same MiB of noise again and again, so that it costs nothing to make."""
    block = random.Random(number).randbytes(MiB)
    return (block * (size // MiB + 1))[:size]


def update_list(count, size):
    """A list of large files, and their contents by name."""
    files = {f"hostile-{n}.bin": file_bytes(n, size) for n in range(count)}
    rows = "".join(
        f'<file name="{name}" md5="{hashlib.md5(content).hexdigest()}" size="{size}"/>' for name, content in files.items()
    )
    return f"<files>{rows}</files>".encode(), files


def advert_list(server, count):
    rows = "".join(
        f'<advert id="{n}" imageUrl="{server}adverts/{n}.png" link="https://store.example/{n}"/>' for n in range(count)
    )
    return f"<adverts>{rows}</adverts>".encode()
