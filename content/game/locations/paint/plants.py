"""Reeds, ferns and flowers of the shore."""

from math import atan2, degrees, pi, sin
from random import gauss, random, triangular, uniform

from .canvas import dabs, fill, glow, lit_side, stroke
from .geometry import arc, flank, leaf, line, polygon, ribbon, shares, spindle, tapered


def _heading(points, i):
    (x, y), (next_x, next_y) = points[i - 1], points[i]
    return degrees(atan2(next_y - y, next_x - x))


def blade(x, y, angle, length, bend, radius, ramp, tone):
    """A long leaf, folded along its middle so that one half is lighter."""
    spine = [(*point, radius * sin(pi * (0.1 + 0.9 * t ** 0.8)) ** 0.8 if t < 1 else 0)
             for point, t in zip(arc(x, y, angle, length, bend, 12), shares(12))]
    fill(ribbon(spine), ramp(tone))
    if radius > 1:
        side = lit_side(x)
        fill(polygon(flank(spine[2:], side) + flank(spine[2:], side * 0.25)[::-1]), ramp(tone + 0.2))


def rushes(x, y, spread, height, count, ramp, wind=0):
    """A tuft of blades, the farther ones in more light."""
    for i in range(count):
        across = triangular(-1.1, 1.1)
        blade(x + across * spread, y + (i / count - 0.5) * height * 0.1, -90 + across * 14 + gauss(0, 6) + wind * 0.3,
              height * uniform(0.4, 1), across * 30 + gauss(0, 30) + wind, 0.35 + height * uniform(0.007, 0.016), ramp,
              uniform(0.35, 0.8) * (1 - 0.85 * i / count))


def cattails(x, y, spread, height, count, ramp, head, wind=0):
    for _ in range(count):
        stalk = arc(x + gauss(0, spread / 2), y, gauss(-90, 5) + wind * 0.2, height * uniform(0.75, 1.1),
                    gauss(0, 9) + wind * 0.3, 20)
        girth, side = 1.2 + height * 0.022, lit_side(x)
        fill(tapered(stalk, girth * 0.22, 0.35), ramp(0.3))
        for shift, width, tone in ((0, 1, 0.2), (0.14, 0.66, 0.42), (0.3, 0.22, 0.7)):
            stroke(line([(px + shift * side * girth, py) for px, py in stalk[15:19]]), head(tone), girth * width)
    rushes(x, y, spread, height * 0.92, count * 6, ramp, wind)


def reeds(x, y, spread, height, count, ramp, plume, wind=14):
    """Tall canes with pennant leaves and feathery heads."""
    for _ in range(count):
        length, tone = height * uniform(0.55, 1), uniform(0.1, 0.55)
        foot = x + gauss(0, spread / 2), y + uniform(-0.04, 0.02) * height
        cane = arc(*foot, gauss(-90, 4), length, wind + gauss(0, 9), 12)
        fill(tapered(cane, 0.3 + length * 0.004, 0.35), ramp(tone))
        for i in range(3, 11, 2):
            way = 1 if random() < 0.5 + wind / 60 else -1
            blade(*cane[i], _heading(cane, i) + way * 28, length * uniform(0.15, 0.26), way * uniform(30, 90),
                  length * 0.008, ramp, tone)
        head = arc(*cane[-1], _heading(cane, 12), length * 0.16, wind * 3, 14)
        with dabs(plume, 0.75, 5) as dab:
            for i in range(1, 15):
                for _ in range(5):
                    hair = arc(*head[i - 1], _heading(head, i) + gauss(wind * 0.7, 17),
                               length * uniform(0.03, 0.07) * (1.15 - i / 22), wind * 2, 3)
                    dab(random(), tapered(hair, 0.25 + length * 0.0018))
    rushes(x, y, spread, height * 0.55, count * 3, ramp, wind)


def fern(x, y, size, ramp, count=9):
    for i in range(count):
        fan = uniform(-1, 1)
        frond = arc(x, y, -90 + fan * 52, size * uniform(0.7, 1.1), fan * 70 + (35 if fan > 0 else -35), 24)
        tone = uniform(0.5, 0.85) * (1 - 0.6 * i / count)
        stroke(line(frond), ramp(tone * 0.6), size * 0.008)
        with dabs(ramp) as dab:
            for k in range(4, 25):
                length = size * 0.17 * sin(pi * (0.2 + 0.78 * (k - 4) / 21))
                for side in (-1, 1):
                    dab(tone * (0.5 + k / 40) - 0.08 * side * fan,
                        leaf(*frond[k], _heading(frond, k) + side * 68, length, 0.22))


def flower_spikes(x, y, spread, height, count, ramp, petals):
    for _ in range(count):
        stalk = arc(x + gauss(0, spread / 2), y, gauss(-90, 8), height * uniform(0.6, 1.1), gauss(0, 14), 30)
        stroke(line(stalk), ramp(0.35), 0.4 + height * 0.006)
        with dabs(petals) as dab:
            for i, point in enumerate(stalk[18:]):
                for _ in range(5):
                    dab(0.25 + i / 24 + gauss(0, 0.18),
                        leaf(*point, uniform(-200, 20), height * 0.058 * (1.1 - i / 16), 0.7))
    rushes(x, y, spread, height * 0.7, count * 4, ramp)


def bellflowers(x, y, spread, height, count, ramp, light):
    """Nodding stems, each with a bell that shines."""
    rushes(x, y, spread, height * 0.6, count * 4, ramp)
    for _ in range(count):
        way = 1 if random() < 0.5 else -1
        stem = arc(x + gauss(0, spread / 2), y, -90 - way * 14, height * uniform(0.8, 1.5), way * 190, 20)
        (px, py), size = stem[-1], 1.5 + height * 0.035
        fill(tapered(stem, 1.1, 0.45), ramp(0.5))
        glow(px, py + size, size * 6, light(0.4), 0.6)
        for angle, tone in ((116, 0.5), (64, 0.5), (90, 1)):
            fill(leaf(px, py, angle, size * 2.3, 0.6), light(tone))


def cotton_grass(x, y, spread, height, count, ramp, down):
    rushes(x, y, spread, height * 0.8, count * 4, ramp)
    for _ in range(count):
        stem = arc(x + gauss(0, spread / 2), y, gauss(-88, 9), height * uniform(0.6, 1.2), gauss(14, 14))
        stroke(line(stem), ramp(0.75), 0.9)
        glow(*stem[-1], height * 0.16, down(0.4), 0.45)
        with dabs(down, 0.6, 4) as dab:
            for _ in range(60):
                hair = arc(*stem[-1], gauss(-50, 55), height * uniform(0.05, 0.12), 60, 4)
                dab(random(), spindle(hair, 0.3 + height * 0.004))
