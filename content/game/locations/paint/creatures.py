"""The birds and insects of the marsh. Each is drawn facing right, with its feet at the origin."""

from random import gauss, uniform

from .canvas import dabs, even, fill, glow, linear, placed, stroke, vertical
from .geometry import arc, leaf, oval, ribbon, spindle, spline, tapered

UPRIGHT_NECK = [(14, -112, 15), (29, -128, 9), (30, -146, 6), (20, -163, 4.8), (18, -179, 4.6), (27, -189, 6),
                (39, -188, 3.4)]
FISHING_NECK = [(14, -110, 15), (34, -116, 8), (50, -118, 5.5), (64, -108, 4.6), (72, -94, 4.8), (77, -83, 5.8),
                (82, -72, 3.2)]


def heron(x, y, scale, plumage, facing=1, fishing=False):
    neck, gaze = (FISHING_NECK, 64) if fishing else (UPRIGHT_NECK, 8)
    with placed(x, y, scale, facing=facing):
        stroke("M-8 -86L-14 -46L-10 0M2 -86L3 -47L13 0", plumage(0.08), 2.1)
        fill(oval(-14, -46, 2, 3) + oval(3, -47, 2, 3) + leaf(-6, -98, 99, 36, 0.25) + leaf(2, -98, 89, 34, 0.25),
             plumage(0.2))
        fill("M24 -122C6 -136 -30 -120 -60 -72C-30 -78 16 -78 26 -108z",
             vertical(-126, -78, even(plumage(0.85), plumage(0.4))))
        fill(ribbon(spline(neck)), linear((10, 0), (40, 0), even(plumage(0.62), plumage(1))))
        with dabs(plumage) as dab:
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
    with placed(x, y, scale, facing=facing):
        white = vertical(-40, 2, even(plumage(1), plumage(0.8), plumage(0.3)))
        fill("M-34 0Q-46 -8 -52 -22Q-20 -14 14 -20Q36 -18 30 0z", white)
        fill(ribbon(spline([(21, -6, 10), (27, -20, 6), (20, -38, 3.8), (18, -53, 3.4), (26, -60, 4.2), (33, -55, 3)])),
             white)
        for i in range(9):
            feather = leaf(14 - i * 2.2, -11 + i * 0.7, 226 - i * 4.4, 32 + i * 1.4, 0.34)
            fill(feather, white)
            stroke(feather, plumage(0.5), 0.4)
        fill("M34 -58L43 -48L31 -52.5z", "#f08030")
        fill("M28.5 -59.5L35.5 -58L32 -52.4z", "#201820")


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
