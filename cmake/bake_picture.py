"""Bakes one picture: an SVG file, or a script that prints one, into a PNG or JPEG of twice the size.

Usage: bake_picture.py SOURCE OUTPUT [--cache FOLDER] [--depfile FILE]
"""

import contextlib
import io
import runpy
import subprocess
import sys
from pathlib import Path

from baking import argument_parser, write_baked

CONTENT = Path(__file__).resolve().parent.parent / "content"

# A resolution of 192 dpi tells the runtime that two of the picture's pixels make one design pixel.
DOUBLE = ["-units", "PixelsPerInch", "-density", "192"]
ENCODING = {
    ".png": [*DOUBLE, "-define", "png:include-chunk=none,pHYs", "-quality", "85", "png32:-"],
    ".jpg": [*DOUBLE, "-alpha", "remove", "-quality", "88", "jpg:-"],
}


def read_svg(source):
    if source.suffix != ".py":
        return source.read_bytes()
    sys.dont_write_bytecode = True
    sys.path[:0] = [str(source.parent), str(CONTENT)]
    with contextlib.redirect_stdout(io.StringIO()) as printed:
        runpy.run_path(str(source), run_name="__main__")
    return printed.getvalue().encode()


def imported_content():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return [file for file in files if file and CONTENT in Path(file).resolve().parents]


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render(svg, encoding):
    return pipe(["convert", "png:-", *encoding], pipe(["rsvg-convert", "--zoom=2"], svg))


def main():
    parser = argument_parser(__doc__)
    parser.add_argument("--depfile", type=Path)
    options = parser.parse_args()

    svg = read_svg(options.source.resolve())
    encoding = ENCODING[options.output.suffix]
    write_baked(options.output, lambda: render(svg, encoding), svg + repr(encoding).encode(), options.cache)
    if options.depfile:
        names = [str(name).replace(" ", "\\ ") for name in [options.output, *imported_content()]]
        options.depfile.write_text(f"{names[0]}: {' '.join(names[1:])}\n")


if __name__ == "__main__":
    main()
