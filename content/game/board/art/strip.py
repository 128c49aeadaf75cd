"""A piece's animation as one picture: its frames side by side."""

from kit import clipped, define, group, picture, rect, tag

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


def side_by_side(drawings):
    cell = rect(-CELL / 2, -CELL / 2, CELL, CELL, fill="#000000")
    cells = [group(clipped(cell, drawing), at=(CELL * (index + 0.5), CELL / 2)) for index, drawing in enumerate(drawings)]
    picture(CELL * len(cells), CELL, group(*cells, filter=fewer_shades(36)))


def strip(name):
    side_by_side(PIECES[name].draw(index / FRAMES) for index in range(FRAMES))
