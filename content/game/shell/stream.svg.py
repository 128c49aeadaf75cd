"""The stream that the level chooser's lily pads float on. It is also shown upside down."""

import math
import random

from kit import blur, circle, define, ellipse, group, linear, path, picture, rect
from route import COURSE, PADS, SIZE

chance = random.Random(5)


def beside(index, offset):
    (x1, y1), (x2, y2) = COURSE[max(index - 2, 0)], COURSE[min(index + 2, len(COURSE) - 1)]
    length = math.hypot(x2 - x1, y2 - y1)
    x, y = COURSE[index]
    return x - (y2 - y1) / length * offset, y + (x2 - x1) / length * offset


def line(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def bank(side):
    return [beside(index, side * (34 + 4 * math.sin(index / 9 + side) + 2 * math.sin(index / 4.3)))
            for index in range(len(COURSE))]


def current():
    start, offset = chance.randrange(len(COURSE) - 16), chance.uniform(-27, 27)
    return path(line(beside(index, offset) for index in range(start, start + chance.randint(4, 15))),
                stroke="#bff5ff", line=chance.uniform(0.7, 1.5), opacity=chance.uniform(0.15, 0.45))


def duckweed():
    x, y = beside(chance.randrange(len(COURSE)), chance.choice((-1, 1)) * chance.uniform(29, 37))
    return "".join(ellipse(x + chance.uniform(-9, 9), y + chance.uniform(-5, 5), size, size * 0.7,
                           chance.choice(("#8fd866", "#4fb05a", "#2f8a50")), "#0a241e", 0.8)
                   for size in (chance.uniform(2.5, 6) for _ in range(chance.randint(2, 5))))


water = line(bank(-1) + bank(1)[::-1]) + "Z"
lights = (circle(x, y, 3, "#ffe9a0", "#3a2a10", 1) for x, y in COURSE[::4]
          if min(math.dist((x, y), pad) for pad in PADS) > 48)
width, height = SIZE
ends = define("mask", rect(-width / 2, -height / 2, width, height, 0,
                           linear((0.025, "#000000"), (0.1, "#ffffff"), (0.9, "#ffffff"), (0.975, "#000000"), end=(1, 0))))
picture(width, height, group(
    path(water, "#061826", "#061826", 8, opacity=0.5), path(water, "#0b3f5a", opacity=0.86),
    path(line(COURSE), stroke="#4fc9d6", line=24, opacity=0.26, filter=blur(9)),
    path(water, stroke="#aef3f0", line=1.8, opacity=0.85),
    *(current() for _ in range(130)), *(duckweed() for _ in range(46)), *lights, mask=ends), centred=True)
