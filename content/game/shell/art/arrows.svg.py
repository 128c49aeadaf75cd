"""The page arrows, previous and next: a jade chevron in gold, with a sprig behind it."""

from kit import INK, JADE, blur, clipped, gold, group, leaf, linear, path, shadowed, sheet, sparkle


def arrow(side):
    d = "M-22-46Q-26-54-16-49L36-6Q42 0 36 6L-16 49Q-26 54-22 46L-8 0Z"
    leaves = (group(leaf(length), at=(-8, 0), rotate=angle) for angle, length in ((-48, 36), (-132, 36), (-90, 34)))
    gem = path(d, linear(JADE[1][0], JADE[0][1], JADE[0][2]))
    return shadowed(group(
        *leaves, path(d, INK, INK, 13), path(d, "none", gold(), 9), path(d, INK, INK, 2.4), gem,
        clipped(gem, path("M-30-60L44 0H-30Z", "#ffffff", opacity=0.2),
                path(d, stroke="#05301f", line=6, opacity=0.6, filter=blur(2))),
        sparkle(-6, -26, 8), scale=(side, 1)), drop=3, soft=2)


sheet(100, 140, (arrow(-1), arrow(1)))
