"""Bakes one picture: an SVG file, or a script that prints one, into a PNG or JPEG of twice the size.

Usage: bake_picture.py SOURCE OUTPUT [--cache FOLDER] [--depfile FILE]
"""

import subprocess

from baking import argument_parser, read_source, write_baked

# A resolution of 192 dpi tells the runtime that two of the picture's pixels make one design pixel.
DOUBLE = ["-units", "PixelsPerInch", "-density", "192"]
ENCODING = {
    # One fixed row filter decodes a third faster than the encoder's own choice, at about the same size.
    ".png": [*DOUBLE, "-define", "png:include-chunk=none,pHYs", "-define", "png:compression-filter=1",
             "-define", "png:compression-strategy=0", "-define", "png:compression-level=8", "png32:-"],
    ".jpg": [*DOUBLE, "-alpha", "remove", "-quality", "80", "jpg:-"],
}


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render(svg, encoding):
    return pipe(["convert", "png:-", *encoding], pipe(["rsvg-convert", "--zoom=2"], svg))


def main():
    options = argument_parser(__doc__).parse_args()
    svg = read_source(options)
    encoding = ENCODING[options.output.suffix]
    write_baked(options.output, lambda: render(svg, encoding), svg + repr(encoding).encode(), options.cache)


if __name__ == "__main__":
    main()
