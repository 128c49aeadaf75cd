"""Masses of leaves, and things that hang from branches."""

from math import atan2, degrees, pi, sin
from random import gauss, random, uniform

from .canvas import dabs, fill, stroke, toward_light
from .geometry import arc, in_disc, leaf, line, noise, oval, polygon, shares, spline, step


def clump(x, y, rx, ry, ramp, leaf_size=6, brightness=1.0):
    """A rounded mass of leaves, lighter above and towards the light."""
    light_x, light_y = toward_light(x, y)
    core = [step(0, 0, 30 * i, uniform(0.5, 0.72)) for i in range(12)]
    fill(polygon([(x + dx * rx, y + dy * ry) for dx, dy in core]), ramp(0.16 * brightness))
    with dabs(ramp) as dab:
        for _ in range(round(rx * ry * 11 / leaf_size ** 2) + 6):
            dx, dy = in_disc()
            facing = max(0, 0.42 + dx * light_x * 0.34 + dy * (light_y * 0.2 - 0.42))
            reach = uniform(0.8, 1.1)
            angle = degrees(atan2(dy + 0.5, dx * 1.4)) + gauss(0, 30)
            dab((0.12 + 0.9 * facing ** 1.7 + gauss(0, 0.045)) * brightness,
                leaf(x + dx * rx * reach, y + dy * ry * reach, angle, leaf_size * uniform(0.7, 1.3), 0.55))


def crown(x, y, rx, ry, ramp, leaf_size=6, count=14):
    """Many clumps that make one bush or bough."""
    light_x = toward_light(x, y)[0]
    size = (rx * ry / count) ** 0.5 * 1.25
    for dx, dy in sorted((in_disc() for _ in range(count)), key=lambda spot: spot[1]):
        radius = size * uniform(0.7, 1.25)
        clump(x + dx * rx, y + dy * ry, radius * 1.2, radius * 0.75, ramp, leaf_size,
              0.75 + 0.22 * dx * light_x - 0.22 * dy)


def withe(dab, x, y, length, tone, leaf_size, outward=0):
    """One weeping, leafy twig."""
    steps = max(3, round(length / leaf_size * 2.1))
    sway, phase = uniform(-5, 5), uniform(0, 6)
    for i, t in enumerate(shares(steps)):
        px = x + outward * (1 - (1 - t) ** 4) + sway * t + sin(phase + t * length / 30) * 1.2
        dab(tone + 0.2 * (t - 0.5) + gauss(0, 0.04),
            leaf(px, y + length * t ** 1.25, 90 + (-1) ** i * uniform(8, 32), leaf_size * uniform(0.8, 1.25), 0.26))


def beard(x, y, width, length, ramp):
    """Hanging moss."""
    with dabs(ramp, 0.75, 5) as dab:
        for _ in range(round(width / 4) + 2):
            across, curl = uniform(-1, 1), noise(2)
            drop = length * (1.1 - abs(across)) * uniform(0.5, 1) + 5
            for _ in range(round(drop * 0.5)):
                t = random() ** 1.4
                px = x + across * width / 2 + curl(t * drop / 22) * 2.4 + gauss(0, 2 * (1.1 - t))
                dab(uniform(0.1, 0.6) + 0.4 * t, leaf(px, y + drop * t, gauss(90, 9), uniform(6, 13), 0.11))


def vine(x, y, length, ramp, leaf_size=7):
    stem = arc(x, y, 90 + uniform(-7, 7), length, uniform(-16, 16), max(3, round(length / leaf_size * 1.5)))
    stroke(line(stem), ramp(0.2), 0.8)
    with dabs(ramp) as dab:
        for i, point in enumerate(stem):
            dab(uniform(0.15, 0.8),
                leaf(*point, 90 + (-1) ** i * uniform(25, 75), leaf_size * (1.2 - 0.6 * i / len(stem)), 0.65))


def raceme(x, y, length, ramp):
    """A hanging cone of blossom, palest at its tip."""
    sway = uniform(-4, 4)
    with dabs(ramp) as dab:
        for _ in range(round(length * 1.9)):
            t, across = random() ** 1.25, uniform(-1, 1)
            girth = (2.5 + length * 0.06) * sin(pi * (0.25 + 0.73 * t))
            dab(0.2 + 0.6 * t + 0.15 * across * toward_light(x, y)[0] + gauss(0, 0.09),
                leaf(x + across * girth + sway * t * t, y + t * length, 90 - across * 55, 5 - 2.2 * t, 0.8))


def canopy(knots, ramp, leaf_size=7):
    """A roof of leaves along (x, y, depth) knots."""
    for x, y, depth in spline(knots, 3):
        crown(x, y, depth * 1.1, depth * 0.7, ramp, leaf_size, 7)


def blossom(x, y, radius, ramp):
    """A spray of five-petalled flowers."""
    for depth in shares(round(radius ** 2 / 9)):
        dx, dy = in_disc()
        px, py, turn, size = x + dx * radius * 1.3, y + dy * radius * 0.8, uniform(0, 72), uniform(3, 4.8)
        petals = (oval(*step(px, py, turn + 72 * i, size * 0.58), size * 0.44, size * 0.44) for i in range(5))
        fill("".join(petals), ramp(0.25 + 0.6 * depth - 0.18 * dy + gauss(0, 0.07)))
        fill(oval(px, py, size * 0.2, size * 0.2), ramp(0.2))


def drifting(area, count, ramp, size=6):
    """Loose leaves or petals."""
    left, top, right, bottom = area
    with dabs(ramp) as dab:
        for _ in range(count):
            dab(uniform(0.45, 1), leaf(uniform(left, right), uniform(top, bottom), gauss(10, 35),
                                       size * uniform(0.6, 1.3), uniform(0.3, 0.7)))
