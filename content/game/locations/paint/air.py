"""Mist, light and weather between the viewer and the land."""

from random import choice, gauss, random, uniform

from .canvas import HEIGHT, WIDTH, blurred, fill, glow, linear, stroke, vertical
from .colour import mix
from .geometry import box, line, oval, polygon, shares, spline, step


def mist(y, depth, colour, opacity=0.5):
    """A level band with drifting wisps in it."""
    band = [(t, colour, (4 * t * (1 - t)) ** 3) for t in shares(12)]
    fill(box(-40, y - depth * 1.5, WIDTH + 40, y + depth * 1.5), vertical(y - depth * 1.5, y + depth * 1.5, band),
         opacity * 0.6)
    for _ in range(22):
        length = uniform(90, 260)
        glow(uniform(0, WIDTH), y + gauss(0, depth * 0.4), length, colour, opacity * 0.7,
             depth * uniform(0.2, 0.7) / length)


def shafts(x, y, angles, length, colour, opacity=0.2, count=14):
    """Beams that fan out from a point between two angles."""
    with blurred(2.5):
        for _ in range(count):
            angle, spread = uniform(*angles), uniform(0.3, 2.4)
            end = step(x, y, angle, length * uniform(0.7, 1))
            fading = linear((x, y), end, [(0, colour), (0.5, colour, 0.5), (1, colour, 0)])
            fill(polygon([(x, y), step(x, y, angle - spread, length), step(x, y, angle + spread, length)]), fading,
                 opacity * uniform(0.4, 1))


def firefly(x, y, size, colour):
    glow(x, y, size * 7, colour, 0.6)
    fill(oval(x, y, size, size), mix(colour, "#ffffff", 0.65))


def fireflies(area, count, *colours):
    left, top, right, bottom = area
    for _ in range(count):
        firefly(uniform(left, right), uniform(top, bottom), 0.5 + random() ** 3 * 1.5, choice(colours))


def swarm(knots, spread, colour, density=26):
    """A stream of lights that winds through the knots."""
    for x, y in spline(knots, density):
        glow(x, y, spread * 3, colour, 0.035)
        firefly(x + gauss(0, spread), y + gauss(0, spread), 0.4 + random() ** 4 * 1.5, colour)


def smoke(knots, colour):
    """Knots are (x, y, radius)."""
    puffs = spline(knots, 16)
    for i, (x, y, radius) in enumerate(puffs):
        glow(x + gauss(0, radius / 5), y + gauss(0, radius / 5), radius, colour, 0.4 * (1 - i / len(puffs)))


def rain(colour, angle):
    for count, length, width, opacity in ((900, 16, 0.5, 0.16), (260, 32, 0.7, 0.2), (50, 58, 1.1, 0.22)):
        starts = [(uniform(0, WIDTH + 40), uniform(-40, HEIGHT)) for _ in range(count)]
        stroke("".join(line([start, step(*start, angle, length * uniform(0.5, 1))]) for start in starts), colour,
               width, opacity)


def snowfall(count):
    for _ in range(count):
        x, y, size = uniform(0, WIDTH), uniform(0, HEIGHT), 0.6 + random() ** 5 * 2.2
        glow(x, y, size * 2.4, "#ffffff", 0.9)
