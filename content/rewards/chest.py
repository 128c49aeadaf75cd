"""The chest that stands for a reward. It is drawn around the middle of its seam, and the ribbon hides its foot."""

from kit import (INK, cattail, circle, clipped, ellipse, gold, group, icon, linear, path, picture, radial, rect,
                 shadowed, sprig, wood)

HALF = 88
_BOARDS = ("#b9702f", "#8a4a24", "#54281a")


def _banded(shape, top, height):
    """Boards in a shape, with a gold strap down each side."""
    joints = (path(f"M{-HALF} {top + height * part:.1f}H{HALF}", stroke="#2a120a", line=1.6, opacity=0.6)
              for part in (0.36, 0.7))
    straps = (rect(x - 9, top - 4, 18, height + 8, 0, gold(), INK, 1.8)
              + "".join(circle(x, top + height * part, 2.6, "#fff3b8", "#7a4510", 1.2) for part in (0.3, 0.66))
              for x in (-56, 56))
    return (clipped(path(shape, "#000000"), wood(-HALF, top, 2 * HALF, height, 0, _BOARDS, grain=1.6), *joints, *straps)
            + path(shape, stroke=INK, line=3))


def _edge(y):
    return rect(-HALF - 4, y, 2 * HALF + 8, 11, 4, gold(), INK, 2)


def trunk():
    return _banded(f"M{-HALF} 0H{HALF}L{HALF - 6} 78H{6 - HALF}Z", 0, 78) + _edge(0)


def shut_lid():
    dome = f"M{-HALF} 0V-22Q{-HALF} -62 {34 - HALF} -62H{HALF - 34}Q{HALF} -62 {HALF} -22V0Z"
    return _banded(dome, -62, 62) + ellipse(-14, -49, 52, 7, radial("#fff0c870", "#fff0c800")) + _edge(-11)


def open_lid():
    """Its lined inside."""
    inside = f"M{8 - HALF} 0L{-HALF} -62Q{-HALF} -84 {28 - HALF} -84H{HALF - 28}Q{HALF} -84 {HALF} -62L{HALF - 8} 0Z"
    return (path(inside, radial("#ffd98a", "#b8449c", "#421244", centre=(0.5, 1), radius=0.95), INK, 12)
            + path(inside, stroke=gold(), line=8))


def clasp(name, tones):
    """A round setting with one of the kit's icons."""
    return shadowed(circle(0, 0, 28, gold(), INK, 2.2), circle(0, 0, 22, linear(*tones), INK, 1.6), icon(name, 26),
                    drop=2, soft=1.5)


def emblem(behind, chest, before=""):
    """Prints a chest among marsh plants, between what lies behind it and what is before it."""
    side = (group(cattail(104, 16), at=(92, 66)) + group(cattail(80, 24), at=(104, 66))
            + group(sprig(96, 6), at=(76, 60), rotate=52))
    picture(440, 260, group(behind, shadowed(side, group(side, scale=(-1, 1)), chest), before, at=(0, 12)), centred=True)
