"""The animals of the marsh. Each is drawn facing right, with its feet at the origin."""

from random import gauss, random, uniform

from .canvas import clipped, dabs, even, fill, glow, group, linear, placed, stroke, vertical
from .geometry import arc, flank, leaf, lerp, oval, ribbon, spindle, spline, tapered

UPRIGHT_NECK = [(14, -112, 15), (29, -128, 9), (30, -146, 6), (20, -163, 4.8), (18, -179, 4.6), (27, -189, 6),
                (39, -188, 3.4)]
FISHING_NECK = [(14, -110, 15), (34, -116, 8), (50, -118, 5.5), (64, -108, 4.6), (72, -94, 4.8), (77, -83, 5.8),
                (82, -72, 3.2)]
ANTLER = [[(0, 0), (-7, -12), (-10, -26), (-3, -41)], [(-2, -4), (5, -8), (9, -15)], [(-8, -15), (-1, -20), (2, -28)],
          [(-10, -25), (-17, -32), (-18, -41)], [(-8, -32), (-10, -39), (-9, -46)]]


def heron(x, y, scale, plumage, facing=1, fishing=False):
    neck, gaze = (FISHING_NECK, 64) if fishing else (UPRIGHT_NECK, 8)
    with placed(x, y, scale, facing=facing):
        stroke("M-8 -86L-14 -46L-10 0M2 -86L3 -47L13 0", plumage(0.08), 2.1)
        fill(oval(-14, -46, 2, 3) + oval(3, -47, 2, 3) + leaf(-6, -98, 99, 36, 0.25) + leaf(2, -98, 89, 34, 0.25),
             plumage(0.2))
        fill("M24 -122C6 -136 -30 -120 -60 -72C-30 -78 16 -78 26 -108z",
             vertical(-126, -78, even(plumage(0.85), plumage(0.4))))
        fill(ribbon(spline(neck)), linear((10, 0), (40, 0), even(plumage(0.62), plumage(1))))
        fill(spindle(flank(spline(neck), -0.6), 2), plumage(0.45), 0.7)
        with dabs(plumage) as dab:
            for px, py in flank(spline(neck), 0.5)[8:30:2]:
                dab(0.2, leaf(px, py, 95, 3.4, 0.25))
            for _ in range(22):
                dab(uniform(0.7, 1), spindle(arc(uniform(20, 32), uniform(-126, -110), gauss(88, 7), 28, 14), 0.7))
        for row, (px, py, length) in enumerate(((-26, -98, 44), (-14, -105, 36), (-2, -112, 28), (8, -117, 20),
                                                (15, -120, 13))):
            for i in range(7):
                feather = leaf(px + 5 - i * 1.5, py + 15 - i * 3.9, 156 - i * 2.5, length * uniform(0.9, 1.1), 0.24)
                fill(feather, plumage(0.1 + row * 0.07 + i * 0.045))
                stroke(feather, plumage(0.4 + row * 0.09), 0.35)
        with placed(*neck[5][:2], 1, gaze):
            fill("M9 -3.4L42 0.6L9 2.6z", vertical(-3, 3, even("#ffd070", "#c8742c")))
            fill("M8 -3.6Q-2 -8 -7 -1Q0 -3.6 8 -2z" + tapered(arc(-4, -3.4, 176, 30, -36), 1.3)
                 + tapered(arc(-4, -2, 166, 22, -30), 0.9), plumage(0))
            fill(oval(5.5, -1, 1.5, 1.5), "#ffd860")
            fill(oval(5.7, -1, 0.8, 0.8), plumage(0))


def swan(x, y, scale, plumage, facing=1):
    neck = spline([(19, -7, 10), (28, -19, 6.6), (23, -36, 4.2), (17, -52, 3.5), (22, -63, 3.9), (30, -62, 4.3),
                   (35, -56, 2.8)])
    with placed(x, y, scale, facing=facing):
        fill("M-34 0Q-48 -8 -56 -24Q-20 -14 14 -20Q38 -18 30 0Q0 4 -34 0z",
             vertical(-22, 3, even(plumage(0.85), plumage(0.55), plumage(0.1))))
        fill(ribbon(neck), vertical(-66, 2, even(plumage(0.85), plumage(0.7), plumage(0.62), plumage(0.3))))
        fill(spindle(flank(neck, 0.55), 1.7), plumage(1))
        for length, tone in ((56, 0.45), (41, 0.6), (27, 0.72)):
            for i in range(7):
                feather = spindle(arc(17 - i, -14 + i * 1.5, 232 - i * 7.6, length * uniform(0.92, 1.05), -48), 3.6)
                fill(feather, vertical(-40, 0, even(plumage(1), plumage(tone + 0.3), plumage(tone - 0.2))))
                stroke(feather, plumage(0.3), 0.35, 0.5)
        fill("M37 -58L43.5 -47L32.6 -53.6z", "#e87830")
        fill("M30 -62.5L37.6 -60L37.4 -56L33 -53.4z", "#201820")


def stag(x, y, scale, coat):
    with placed(x, y, scale):
        for leg in ([(-24, -58, 8), (-21, -42, 4.6), (-27, -28, 2.2), (-23, -10, 1.5), (-21, 0, 1.9)],
                    [(16, -56, 6), (19, -38, 3), (21, -25, 2), (22, -8, 1.4), (23, 0, 1.9)]):
            fill(ribbon(spline(leg)), coat(0.1))
        hide = vertical(-104, -20, even(coat(0.75), coat(0.55), coat(0.36), coat(0.12)))
        for leg in ([(-29, -64, 10), (-30, -47, 6.6), (-38, -30, 2.4), (-37, -12, 1.6), (-36, 0, 2)],
                    [(14, -62, 8), (12, -42, 4), (11, -25, 2.2), (10, -8, 1.5), (10, 0, 2)]):
            fill(ribbon(spline(leg)), hide)
        body = ("M-40 -64Q-40 -75 -27 -75Q-8 -71 8 -76Q19 -82 23 -99L15 -108Q23 -108 27 -103Q34 -106 38 -100L49 -94"
                "Q49 -89 44 -89L36 -89Q37 -70 27 -56Q20 -43 4 -45Q-10 -45 -22 -51Q-38 -50 -40 -64z")
        fill(body, hide)
        with clipped(body):
            for px, py, tone in ((-27, -68, 0.8), (15, -64, 0.75), (-12, -52, 0.1), (2, -48, 0.1), (24, -86, 0.3)):
                glow(px, py, 17, coat(tone), 0.7)
            stroke(body, vertical(-92, -62, [(0, coat(1), 0.8), (1, coat(1), 0)]), 2.4)
        with dabs(coat, 0.7) as dab:
            for _ in range(90):
                down, across = random(), random()
                dab(0.25 + 0.7 * across ** 2, leaf(lerp(23 - 9 * down, 36 - 6 * down ** 2, across), -89 + 26 * down,
                                                   gauss(102, 10), 8, 0.16))
        fill(leaf(-38, -72, 118, 11, 0.4), coat(0.9))
        fill(oval(36, -98, 1, 1) + oval(48, -93, 1.5, 1.4), coat(0))
        for px, turn, way, tone in ((32, 22, -1, 0.2), (29, -8, 1, 0.4)):
            with placed(px, -103, 1, turn, way):
                fill("".join(tapered(spline(tine), 1.5, 0.3) for tine in ANTLER), coat(tone))


def carp(x, y, scale, angle, colour):
    """Seen from above, through the water."""
    body = spline([(24, 0, 0.5), (19, 0, 5), (6, 1, 7), (-10, -1, 4.6), (-24, -6, 1.4)])
    fins = leaf(12, 5, 128, 14) + leaf(12, -4, -128, 14) + leaf(-23, -6, 178, 17, 0.35) + leaf(-23, -6, 232, 16, 0.35)
    with group(transform=f"translate({x} {y}) scale({scale} {scale * 0.6}) rotate({angle})", opacity=0.62):
        fill(fins, colour, 0.6)
        fill(ribbon(body), colour)
        fill(leaf(20, 0, 176, 13) + leaf(2, 1, 190, 14), "#e84020")


def dragonfly(x, y, scale, angle, colour):
    with placed(x, y, scale, angle):
        wings = "".join(leaf(px, 0, way * turn, 21, 0.24) for px, turn in ((1, 78), (-2, 106)) for way in (-1, 1))
        fill(wings, "#e8fcff", 0.55)
        stroke(wings, "#ffffff", 0.4, 0.8)
        fill(tapered([(3, 0), (-8, 0), (-25, 1)], 1.7, 0.7) + oval(6, 0, 2.3, 2.6), colour)


def moth(x, y, scale, angle, ramp):
    glow(x, y, 30 * scale, ramp(0.5), 0.55)
    for side in (-1, 1):
        with placed(x, y, scale, angle, side):
            fill("M0 0Q4 -12 14 -11Q15 -2 5 1Q12 4 8 10Q2 10 0 0z", linear((0, 0), (14, 0), even(ramp(1), ramp(0.4))))
