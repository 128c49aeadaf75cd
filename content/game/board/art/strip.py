"""A piece's animation as one picture: its frames side by side."""

from kit import clipped, define, group, rect, sheet, tag

from .gems import GEMS
from .powerups import POWER_UPS

CELL = 80
FRAMES = 9
PIECES = {piece.name: piece for piece in GEMS + POWER_UPS}


def fewer_shades(levels):
    """A filter that rounds every channel. The eye misses it on a busy gem, and the picture packs a third smaller."""
    table = " ".join(f"{level / (levels - 1):.4f}" for level in range(levels))
    channels = (tag(f"feFunc{channel}", type="discrete", tableValues=table) for channel in "RGBA")
    return define("filter", tag("feComponentTransfer", *channels), color_interpolation_filters="sRGB")


def in_cell(piece, phase):
    """A frame that is gone in an instant needs fewer shades than the piece at rest."""
    cell = rect(-CELL / 2, -CELL / 2, CELL, CELL, fill="#000000")
    return clipped(cell, group(piece.draw(phase), filter=fewer_shades(22 if phase else 44)))


def strip(name):
    sheet(CELL, CELL, (in_cell(PIECES[name], index / FRAMES) for index in range(FRAMES)))
