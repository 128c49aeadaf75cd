"""The logo of Quillfen Games: a quill that stands in the fen like a reed."""

from .flora import cattail
from .lettering import lettering
from .materials import rim, sparkle
from .palette import GOLD, INK
from .svg import circle, clipped, ellipse, group, halo, linear, path, rect, shadowed, tag


def _quill():
    vane = ("M0-26C-20-44-22-70-12-92L-6-82L-8-100C0-118 14-132 34-142C36-126 35-112 31-100L20-94L29-90"
            "C27-78 24-68 19-59L10-57L16-52C12-42 7-33 0-26Z")
    barbs = (path(f"M{x} {y}l{-12 + lean} -17M{x} {y}l17 -11", stroke="#5aa9b8", line=0.8, opacity=0.6)
             for x, y, lean in ((0, -40, 0), (2, -52, 0), (4, -64, 1), (7, -76, 2), (11, -88, 3), (15, -100, 5),
                                (20, -112, 7)))
    shaft = "M-2.4-12L0 2L2.4-12C2-56 10-100 29-134C8-102-2-58-2.4-12Z"
    return (path(vane, linear("#ffffff", "#dff7f2", "#7fd0d0", end=(0.6, 1)), INK, 2)
            + clipped(path(vane, "#000000"), *barbs) + path(shaft, GOLD, "#5a3410", 1))


def _emblem():
    ripples = (ellipse(-10, 42, radius, radius * 0.2, stroke="#bff5ee", line=1.4, opacity=1 - radius / 56)
               for radius in (10, 24, 40))
    disc = circle(0, 0, 66, linear("#171a4d", "#3c3f8f", "#d98a9a", "#d98a9a"))
    return (disc + clipped(disc, halo(-28, -24, 46, "#fff2c0", 0.7), circle(-28, -24, 14, "#fff6d8"),
                           path("M-70 24Q-56 8-42 20Q-26 10-12 21Q8 12 22 20Q44 6 70 20V30H-70Z", "#25285f"),
                           rect(-70, 26, 140, 44, 0, linear("#2f7f8f", "#0d2c3f")), *ripples,
                           *(group(cattail(height, lean), at=(x, 60), scale=0.7)
                             for x, height, lean in ((34, 92, 6), (44, 72, 12), (-44, 66, -8))))
            + rim(-70, -70, 140, 140, 70, 5) + shadowed(group(_quill(), at=(-10, 40), rotate=8, scale=0.92))
            + sparkle(-42, -2, 4) + sparkle(46, -22, 5))


def logo():
    """About 250 wide and 240 high, around the origin."""
    games = tag("text", "GAMES", x=5, y=114, font_family="Dosis", font_weight=800, font_size=20, letter_spacing=10,
                text_anchor="middle", fill=GOLD)
    rules = (path(f"M{side * 66} 107H{side * 108}", stroke=GOLD, line=1.6) for side in (-1, 1))
    name = lettering("Quillfen", 50, ("#ffffff", "#e6fbf6", "#8fdad6"), edge="#10333f", flank="#2b7482")
    return group(_emblem(), at=(0, -30)) + group(name, at=(0, 80)) + games + "".join(rules)
