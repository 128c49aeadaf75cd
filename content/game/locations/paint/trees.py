"""Trunks, boughs and whole trees."""

from math import atan2, degrees, hypot
from random import choice, gauss, randrange, random, sample, uniform

from . import foliage
from .canvas import WIDTH, dabs, fading_in, fill, group, lit_side, toward_light
from .colour import Ramp
from .geometry import (arc, flank, in_disc, leaf, lerp, noise, normals, polygon, ribbon, shares, spindle, spline, step,
                       tapered)


def grown(knots):
    """The slightly knobbly spine of a piece of wood, through (x, y, radius) knots."""
    knobs = noise(2)
    return [(x, y, radius * (1 + 0.12 * knobs(i / 4))) for i, (x, y, radius) in enumerate(spline(knots, 10))]


def barked(spine, ramp):
    """Paints a spine with furrowed bark and a rim of light."""
    fill(ribbon(spine), ramp(0.16))
    girth = max(radius for *_, radius in spine)
    if girth < 1.6:
        return
    exposure = [nx * lx + ny * ly
                for (nx, ny), (lx, ly) in zip(normals(spine), (toward_light(x, y) for x, y, _ in spine))]
    with dabs(ramp, 0.8) as dab:
        for _ in range(round(len(spine) * (0.4 + girth * 0.28))):
            start, side = max(0, randrange(-4, len(spine) - 4)), uniform(-0.97, 0.97)
            stretch = spine[start:start + randrange(5, 13)]
            facing = side * exposure[start + 2]
            dab(0.22 + 0.16 * facing + 0.7 * max(0, facing) ** 3 + gauss(0, 0.09),
                spindle(flank(stretch, side), min(stretch[2][2] * 0.2, uniform(0.6, 1.9))))


def limb(knots, ramp):
    barked(grown(knots), ramp)


def branch(x, y, angle, length, radius, ramp, depth):
    """A crooked bough that forks `depth` times. Returns the places where it can carry leaves."""
    middle = step(x, y, angle + uniform(-20, 20), length / 2)
    end = step(*middle, angle + uniform(-22, 22), length / 2)
    tips = [end] if depth < 2 else []
    if depth:
        for start, turn in ((end, uniform(-38, -10)), (end, uniform(10, 38)), (middle, choice((-50, 50)))):
            if start is end or random() < 0.55:
                tips += branch(*start, angle + turn, length * uniform(0.58, 0.8), radius * 0.6, ramp, depth - 1)
    limb([(x, y, radius), (*middle, radius * 0.8), (*end, radius * 0.62 if depth else 0.2)], ramp)
    return tips


def bough(knots, ramp, twig_length, depth=1):
    """A limb drawn by hand, with side branches grown from its outer part. Returns their tips."""
    spine = grown(knots)
    tips = [spine[-1][:2]]
    for i in range(len(spine) * 2 // 5, len(spine) - 1, 5):
        (x, y, radius), (next_x, next_y, _) = spine[i:i + 2]
        heading = degrees(atan2(next_y - y, next_x - x)) + (-1) ** i * uniform(25, 55)
        tips += branch(x, y, heading, twig_length * uniform(0.7, 1.2), min(radius * 0.55, 4), ramp, depth)
    barked(spine, ramp)
    return tips


def leaves(tips, size, ramp, leaf_size=6):
    for x, y in sorted(tips, key=lambda tip: tip[1]):
        radius = size * uniform(0.7, 1.3)
        foliage.clump(x, y, radius * 1.25, radius * 0.7, ramp, leaf_size, uniform(0.6, 1))


def roots(x, y, radius, ramp, count=6):
    spreads = (lerp(-1, 1, t) + uniform(-0.1, 0.1) for t in shares(count - 1))
    with fading_in(y - radius * 2.4, y - radius * 0.9):
        for reach in sorted((spread * radius for spread in spreads), key=abs, reverse=True):
            limb([(x + reach * 0.62, y - radius * 2.6, radius * 0.22),
                  (x + reach * 0.82, y - radius * 1.1, radius * 0.3),
                  (x + reach * 1.4, y - radius * 0.3, radius * 0.24), (x + reach * 2.3, y + uniform(0, 4), 1)], ramp)


def stem(x, y, top, radius, lean):
    """The spine of a tall trunk with a flared foot."""
    height = y - top
    return grown([(x, y, radius * 1.5), (x, y - height * 0.12, radius * 1.05),
                  *((x + lean * t + uniform(-0.4, 0.4) * radius, y - height * t, radius * (1 - 0.4 * t))
                    for t in (0.4, 0.7, 1))])


def trunk(x, y, top, radius, ramp, lean=0):
    barked(stem(x, y, top, radius, lean), ramp)
    roots(x, y, radius, ramp)


def bare(x, y, height, bark, depth=3):
    """A leaning trunk with boughs to either side. Returns the places where it could carry leaves."""
    lean = lit_side(x) * height * 0.1
    spine = grown([(x, y, height * 0.06), (x - lean * 0.1, y - height * 0.12, height * 0.038),
                   (x + lean * 0.6, y - height * 0.32, height * 0.03),
                   (x + lean * 0.3, y - height * 0.5, height * 0.02), (x + lean, y - height * 0.68, height * 0.01)])
    tips = []
    for i, turn, reach in ((18, -62, 0.22), (22, 60, 0.23), (28, -44, 0.19), (33, 42, 0.18), (39, 0, 0.14)):
        px, py, radius = spine[i]
        tips += branch(px, py, -90 + turn, height * reach, radius * (0.65 if turn else 1), bark, depth)
    barked(spine, bark)
    return tips


def broadleaf(x, y, height, bark, ramp, leaf_size=5):
    foliage.crown(x, y - height * 0.66, height * 0.3, height * 0.2, ramp.dimmed(0.55), leaf_size, 18)
    leaves(bare(x, y, height, bark, 2), height * 0.068, ramp, leaf_size)


def birch(x, y, height, bark, ramp, lean=0, leaf_size=5):
    radius = height * 0.017
    spine = grown([(x + lean * t * t + uniform(-1, 1) * radius, y - height * t, radius * (1.1 - 0.9 * t))
                   for t in shares(4)])
    tips = [tip for i, (px, py, r) in enumerate(spine[20::2])
            for tip in branch(px, py, -90 + (-1) ** i * 52, height * 0.12, r * 0.4, ramp.dimmed(0.3), 1)]
    leaves(tips[::2], height * 0.05, ramp, leaf_size)
    barked(spine, bark)
    scars = (leaf(px + side * r, py, 90 + side * uniform(80, 100), r * uniform(0.7, 1.7), 0.28)
             for px, py, r in spine[1:] for side in (-1, 1) if random() < 0.4)
    fill("".join(scars), ramp(0), 0.8)
    leaves(tips[1::2], height * 0.04, ramp, leaf_size)


def weeping(x, y, rx, ry, drop, ramp, leaf_size=7, count=20, brightness=1.0):
    """The crown of a willow: tresses that spill from a dome, the upper ones over the lower."""
    side = lit_side(x)
    for dx, dy in sorted((in_disc() for _ in range(count)), key=lambda spot: -spot[1]):
        px, py, width = x + dx * rx, y + (dy + dx * dx * 0.7) * ry, leaf_size * 3.4
        length, tone = drop * uniform(0.45, 1) * (1 + 0.4 * dy), 0.48 + 0.2 * dx * side - 0.16 * dy
        with dabs(ramp) as dab:
            for across in (uniform(-1, 1) for _ in range(13)):
                foliage.withe(dab, px + across * width * 0.3, py + uniform(-4, 6), length * uniform(0.5, 1),
                              (tone + 0.2 * across * side) * brightness, leaf_size, (across + dx * 0.6) * width)


def cypress(x, y, top, radius, bark, ramp, moss):
    """A buttressed swamp tree, with level sprays of needles and beards of moss."""
    spine = stem(x, y, top, radius, uniform(-1.2, 1.2) * radius)
    tips = [tip for i, (px, py, _) in enumerate(spine[27::4])
            for tip in branch(px, py, -90 + (-1) ** i * uniform(55, 80), 16 + radius * 2.2, radius * 0.24, bark, 1)]
    barked(spine, bark)
    roots(x, y, radius, bark)
    for px, py in tips:
        foliage.beard(px + uniform(-1, 1) * radius, py, 8 + radius * 0.9, (26 + radius * 3.4) * uniform(0.3, 1.3), moss)
        foliage.clump(px, py, 12 + radius * 1.2, 4 + radius * 0.35, ramp, 3.6 + radius * 0.1)


def knee(x, y, height, bark):
    """The knob that a cypress root raises out of the water."""
    limb([(x, y, height * 0.34), (x + 1, y - height * 0.4, height * 0.2), (x - 1, y - height * 0.9, height * 0.12),
          (x - 1, y - height, 1)], bark)


def fir(x, y, height, ramp, snow=None):
    fill(tapered([(x, y), (x, y - height)], height * 0.018), ramp(0))
    for t in reversed(shares(round(8 + height / 26))):
        tier = y - height * (0.98 - 0.8 * t ** 1.15)
        needle = (2.5 + height * 0.022) * (0.5 + 0.6 * t ** 0.5)
        with dabs(snow or ramp) as top, dabs(ramp) as dab:
            for side in (-1, 1, uniform(-0.6, -0.1), uniform(0.1, 0.6)):
                reach = height * (0.008 + 0.27 * t) * uniform(0.6, 1.15) * hypot(side, 0.5) * 0.9
                for px, py in arc(x, tier, 90 - side * 52, reach, -side * 40, round(3 + reach / 2.5)):
                    for _ in range(3):
                        dab(uniform(0, 0.35), leaf(px, py, 90 - side * 25 + gauss(0, 28), needle * 1.2, 0.25))
                    top(0.5 + 0.3 * side * lit_side(x) + gauss(0, 0.08),
                        leaf(px, py - 1, 90 - side * 62 + gauss(0, 16), needle, 0.6 if snow else 0.25))


def spire(x, y, height):
    """Path data for a conifer so far off that it is only an outline."""
    tiers = shares(max(4, round(height / 3.5)))
    edge = [(height * 0.2 * t * share * uniform(0.8, 1.2), y - height * (1 - t)) for t in tiers for share in (1, 0.5)]
    return polygon([(x + dx, py) for dx, py in edge] + [(x - dx, py + 1) for dx, py in reversed(edge)])


def thicket(base, radius, count, colour, opacity):
    """One rank of a forest, seen through so much haze that it is only a shadow."""
    flat = Ramp(f"{colour} {colour}")
    with group(opacity=opacity):
        for t in shares(count - 1):
            x, girth, lean = WIDTH * t + uniform(-24, 24), radius * uniform(0.5, 1.3), uniform(-30, 30)
            spine = spline([(x, base, girth * 2.2), (x, base - girth * 4, girth * 1.1),
                            (x + lean * 0.3 + uniform(-14, 14), base * 0.5, girth * 0.9), (x + lean, -60, girth * 0.6)])
            fill(ribbon(spine), colour)
            for px, py, _ in sample(spine[15:23], 2):
                for tip in branch(px, py, -90 + choice((-42, 42)), uniform(25, 50), girth * 0.4, flat, 1):
                    foliage.clump(*tip, uniform(14, 30), uniform(6, 12), flat, 3.5 + radius * 0.4)
