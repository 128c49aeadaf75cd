"""A medal: an emblem on enamel in a metal setting, hung from a ribbon. The harder the feat, the richer the metal."""

from emblems import EMBLEMS
from kit import (INK, blur, circle, clipped, group, linear, path, polar, radial, rect, shadowed, sheet,
                 sparkle, star_outline)

BRONZE = ("#ffd9ae", "#d1854a", "#743a1c")
SILVER = ("#ffffff", "#b9c8dc", "#5a6888")
GOLD = ("#fff7c4", "#f2c14e", "#a8661a")

# Light and dark tones of the enamel and the ribbon.
GREEN, TEAL, BLUE = ("#3fae7a", "#0d3d34"), ("#35b0bd", "#0b3a4d"), ("#4a7ae0", "#141c5a")
VIOLET, PLUM, RED = ("#8a62e0", "#26145a"), ("#c450a8", "#451046"), ("#e0564f", "#561226")

LOOKS = [
    (BRONZE, TEAL), (BRONZE, BLUE), (BRONZE, VIOLET), (SILVER, GREEN),
    (SILVER, BLUE), (GOLD, PLUM), (BRONZE, VIOLET), (SILVER, VIOLET),
    (GOLD, VIOLET), (SILVER, GREEN), (SILVER, PLUM), (BRONZE, BLUE),
    (BRONZE, TEAL), (SILVER, RED), (GOLD, GREEN), (GOLD, RED),
]


def _ribbon(metal, enamel):
    strap = (path("M-46-136H-10L20-56H-16Z", linear(enamel[0], enamel[0], enamel[1]), INK, 1.8)
             + path("M-28-136L2-56", stroke="#fff6d8", line=6, opacity=0.85))
    return (group(strap, scale=(-1, 1)) + strap + rect(-52, -141, 104, 10, 5, linear(*metal), INK, 1.8))


def _setting(metal):
    """Bronze is beaded, silver is scalloped and gold has rays, so that the three differ in outline too."""
    paint = linear(*metal, start=(-40, -64), end=(40, 64), absolute=True)
    if metal is GOLD:
        return "".join(group(path(star_outline(radius, 54, 12), paint, INK, 1.8), rotate=angle)
                       for radius, angle in ((68, 15), (73, 0)))
    if metal is SILVER:
        return "".join(circle(*polar(56, angle), 11, paint, INK, 1.8) for angle in range(0, 360, 20))
    return (circle(0, 0, 65, paint, INK, 1.8)
            + "".join(circle(*polar(60.5, angle), 2, metal[0], metal[2], 0.7) for angle in range(0, 360, 12)))


def disc(emblem, metal, enamel):
    face = circle(0, 0, 47, radial(*enamel, centre=(0.45, 0.35), radius=0.7))
    return (_setting(metal) + circle(0, 0, 56, linear(*metal, end=(0.5, 1)), INK, 1.4)
            + circle(0, 0, 50, linear(*metal[::-1], end=(0.5, 1))) + face
            + clipped(face, circle(0, 2, 48, stroke="#000000", line=7, opacity=0.5, filter=blur(2.5)),
                      path("M-50 4Q-10-26 50-18V-50H-50Z", "#ffffff", opacity=0.1))
            + circle(0, 0, 47, stroke=INK, line=1.4) + shadowed(emblem, drop=1.6, soft=1.2) + sparkle(-37, -39, 10))


def _hanging(index):
    """The medal with this index, counted from 0: 156 x 220 around the origin."""
    return group(shadowed(_ribbon(*LOOKS[index]), disc(EMBLEMS[index], *LOOKS[index]), soft=1.4), at=(0, 32))


def page(number):
    """Prints the four medals of a page of the medals screen."""
    sheet(156, 220, map(_hanging, range(4 * number - 4, 4 * number)))
