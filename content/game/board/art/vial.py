"""The gauge: a vial of nectar that feeds a lily. Its back and front are drawn around the foot of the fill."""

from kit import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, cattail, circle, ellipse, group, halo, leaf, lily, lily_pad, linear,
                 path, picture, rect, shadowed, sparkle)

WIDTH, HEIGHT = 44, 200  # of the fill
HALF = WIDTH / 2


def _vial_picture(*shapes):
    picture(180, 330, group(*shapes, at=(90, 272)))


def _across(*stops):
    return linear(*stops, end=(1, 0))


def _collar(top, height, half):
    metal = _across((0, GOLD_DARK), (0.22, GOLD_LIGHT), (0.45, GOLD), (0.85, "#8a4e12"), (1, "#c98527"))
    return rect(-half, top, 2 * half, height, min(4, height / 2), metal, INK, 1.5)


def _vine(side):
    """It climbs beside the glass, so that it hides nothing of the fill."""
    stem = "M30 6C44-24 22-46 29-76S40-116 29-142S27-176 33-192"
    leaves = ((35, -18, 27, 62), (28, -62, 22, 48), (34, -104, 25, 58), (27, -150, 21, 44), (32, -186, 17, 40))
    return group(*(group(leaf(length), at=(x, y), rotate=angle) for x, y, length, angle in leaves),
                 path(stem, stroke="#0a241e", line=5), path(stem, stroke="#5cb655", line=2.6),
                 at=(0, 0 if side > 0 else 9), scale=(side, 1))


def back():
    glass = _across("#1d4a58", "#0a1a2a", "#0a1a2a", "#173c4c")
    reeds = ((-46, 92, -18), (48, 70, 16))
    _vial_picture(
        halo(0, -232, 40, "#ffc8ec", 0.6),
        shadowed(group(lily_pad(76, tilt=0.36, notch=150), at=(0, 18)),
                 *(group(cattail(height, lean), at=(x, 16)) for x, height, lean in reeds),
                 *(group(leaf(46), at=(side * 30, 18), rotate=side * 62) for side in (-1, 1)),
                 rect(-HALF - 3, -HEIGHT, WIDTH + 6, HEIGHT, 0, glass, INK, 2.4),
                 drop=3, soft=2.5))


def fill():
    """Nothing in it has a height of its own, so it looks right at any level."""
    picture(WIDTH, HEIGHT,
            rect(0, 0, WIDTH, HEIGHT, 0, linear((0, "#ffffff"), (0.025, "#fffbc0"), (0.12, "#ffe75a"), (0.5, "#9cec48"),
                                                (1, "#14b896"))),
            rect(0, 0, WIDTH, HEIGHT, 0, _across("#04503c90", "#ffffff00", "#ffffe070", "#ffffff00", "#04503cb0")))


def front():
    marks = (path(f"M{HALF - (13 if step == 4 else 9 if step % 2 == 0 else 5)} {-HEIGHT * step / 8}H{HALF + 1}",
                  stroke=paint, line=line)
             for step in range(1, 8) for paint, line in ((INK + "a0", 3), (GOLD_LIGHT, 1.3)))
    bubbles = ((-4, -18, 2.6), (7, -37, 1.7), (1, -64, 2.1), (-3, -93, 1.4), (5, -118, 2.3), (-2, -158, 1.6))
    _vial_picture(
        *(circle(x, y, radius, "#ffffff20", "#ffffff60", 0.7) for x, y, radius in bubbles),
        rect(-HALF + 5, -HEIGHT + 7, 6, HEIGHT - 14, 3, linear("#ffffffa0", "#ffffff30", "#ffffff60")),
        rect(-HALF - 1, -HEIGHT - 2, WIDTH + 2, HEIGHT + 4, 0, stroke=_across("#d8fbffc0", "#8fd6e080"), line=1.6),
        *marks,
        shadowed(_vine(1), _vine(-1), drop=1.5, soft=1.2),
        _collar(14, 10, HALF + 14), _collar(5, 11, HALF + 5), _collar(0, 7, HALF + 9),
        ellipse(0, 13, 6, 6, linear("#ffd9ee", "#d03a8c"), INK, 1.4),
        _collar(-HEIGHT - 15, 10, HALF + 3), _collar(-HEIGHT - 7, 7, HALF + 9),
        shadowed(*(group(leaf(44), at=(0, -HEIGHT - 16), rotate=side * 98) for side in (-1, 1)),
                 group(lily(50), at=(0, -HEIGHT - 15)), drop=2, soft=1.5),
        sparkle(-46, -248, 6), sparkle(50, -238, 4.5))
