"""Measures what hostile downloads cost the real program: the peak of its resident memory while the picker of the
`multi` build is a download in the app storage that is built to take gigabytes, and the packaged copy takes its place.

Usage: hostile.py FOLDER_OF_THE_PROGRAM [MiB]

Prints one `hostile-NAME-peak-mib` line for each input, and `hostile-none-peak-mib` for the packaged picker alone. A
program that passes the MiB given (4096 by default) is killed there, and the figure is marked with ">".
"""

import io
import re
import struct
import sys
import time
import zipfile
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/program"))

from desktop import Desktop

STORAGE = ".local/share/com.quillfengames.mirebloomfree/storage"
PICKER = "combopicker.qfm"
# After the packaged picker has taken the download's place, so that its own pictures count too.
SETTLE_SECONDS = 3
PATIENCE_SECONDS = 60
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
HUGE_LENGTH = 0x7FFFFF00


def chunk(kind, data, length=None):
    return struct.pack(">I", len(data) if length is None else length) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data)
    )


def png(before=b"", after=b""):
    """One grey pixel, with other chunks before and after its image data."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
    return PNG_SIGNATURE + header + before + chunk(b"IDAT", zlib.compress(b"\0\x80")) + after + chunk(b"IEND", b"")


def claimed(kind):
    """A chunk that claims nearly 2 GB, and ends the file after a few bytes of it."""
    return struct.pack(">I", HUGE_LENGTH) + kind + b"Comment\0"


def repeated(text, total):
    """Yields `text` again and again, in pieces of some MiB, until `total` bytes."""
    piece = text * ((4 << 20) // len(text))
    for _ in range(total // len(piece)):
        yield piece


def picker_with(package, replaced):
    """The packaged picker, with files replaced or added: each a `bytes` or an iterable of pieces."""
    files = zipfile.ZipFile(package / PICKER)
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


def frames_scene(symbols):
    rows = "".join(f'<symbol name="s{n}"><frame number="10000"/></symbol>' for n in range(symbols))
    return f"<scene>{rows}</scene>".encode()


def long_text(manifest, bytes):
    """A root of its own, which shows one wrapped text of so many bytes."""
    text = f"<text width='1000' height='600' wrap='true' text='{'word ' * (bytes // 5)}'/>"
    return {
        "module.xml": manifest.replace(b'root="main"', b'root="long"'),
        "long.scene.xml": f"<scene><symbol name='long'>{text}</symbol></scene>".encode(),
    }


def empty_elements(start, end, total):
    yield start
    yield from repeated(b"<a/>", total)
    yield end


def inputs(package):
    scene = "picker.scene.xml"
    manifest = zipfile.ZipFile(package / PICKER).read("module.xml").strip()
    opening = manifest.removesuffix(b"/>") + b">"
    elements = 180 << 20
    return {
        "png-text-before-image": {"hostile.png": png(before=claimed(b"tEXt"))},
        "png-ztxt-after-image": {"hostile.png": png(after=claimed(b"zTXt"))},
        "png-itxt-before-image": {"hostile.png": png(before=claimed(b"iTXt"))},
        "xml-elements-in-a-scene": {scene: empty_elements(b"<scene>", b"</scene>", elements)},
        "xml-elements-in-the-manifest": {"module.xml": empty_elements(opening, b"</module>", elements)},
        # Small enough to unpack, but not to parse.
        "xml-elements-in-a-file-of-12-mib": {scene: empty_elements(b"<scene>", b"</scene>", 12 << 20)},
        "frames-of-many-symbols": {"frames.scene.xml": frames_scene(4000)},
        "text-of-4-mb": long_text(manifest, 4_000_000),
    }


def status(process, kind):
    try:
        found = re.search(rf"{kind}:\s*(\d+) kB", Path(f"/proc/{process.pid}/status").read_text())
        return int(found[1]) / 1024 if found else None
    except FileNotFoundError:
        return None


def peak(desktop, program, cap):
    """Until the packaged copy has been shown for a while, the program has ended, or it has passed the cap."""
    process = desktop.start(program, "--build", "multi")
    deadline = time.monotonic() + PATIENCE_SECONDS
    settled, highest, killed = None, 0, False
    while process.poll() is None and time.monotonic() < deadline:
        highest = max(highest, status(process, "VmHWM") or 0)
        if highest > cap:
            killed = True
            break
        if settled is None and ("Using the packaged" in desktop.output() or "Game state is:" in desktop.output()):
            settled = time.monotonic() + SETTLE_SECONDS
        if settled and time.monotonic() > settled:
            break
        time.sleep(0.005)
    highest = max(highest, status(process, "VmHWM") or 0)
    process.kill()
    process.wait()
    return highest, killed


def main():
    program = Path(sys.argv[1]).resolve() / "mirebloom"
    cap = float(sys.argv[2]) if len(sys.argv) > 2 else 4096
    package = program.parent.parent / "share/mirebloom/package"
    with Desktop() as desktop:
        storage = desktop.home / STORAGE
        storage.mkdir(parents=True)
        mib, _ = peak(desktop, program, cap)
        print("hostile-none-peak-mib", f"{mib:.0f}", flush=True)
        for name, replaced in inputs(package).items():
            (storage / PICKER).write_bytes(picker_with(package, replaced))
            mib, killed = peak(desktop, program, cap)
            refusal = next((line for line in desktop.output().splitlines() if "Using the packaged" in line), "")
            print(f"hostile-{name}-peak-mib", (">" if killed else "") + f"{mib:.0f}", flush=True)
            print(f"# {(storage / PICKER).stat().st_size} bytes; {refusal[:200]}", flush=True)


if __name__ == "__main__":
    main()
