"""Curves, outlines and the SVG path data for them."""

from math import cos, floor, hypot, radians, sin, sqrt, tau
from random import random, uniform


def lerp(start, end, share):
    return start + (end - start) * share


def between(start, end, share):
    return lerp(start[0], end[0], share), lerp(start[1], end[1], share)


def step(x, y, angle, length):
    return x + cos(radians(angle)) * length, y + sin(radians(angle)) * length


def shares(count):
    """Even steps from 0 to 1, both included."""
    return [i / count for i in range(count + 1)]


def in_disc():
    radius, angle = sqrt(random()), uniform(0, tau)
    return radius * cos(angle), radius * sin(angle)


def noise(octaves=4):
    """A new smooth random function of one variable, with values of about -1 to 1 and one wave per unit."""
    table = [uniform(-1, 1) for _ in range(256)]

    def wave(x):
        cell, part = floor(x), x % 1
        return lerp(table[cell % 256], table[(cell + 1) % 256], part * part * (3 - 2 * part))

    return lambda x: sum(wave(x * 2.1 ** i + 37 * i) * 0.5 ** i for i in range(octaves)) * 0.7


def spline(knots, steps=8):
    """A smooth curve through the knots, which may have any number of coordinates."""
    def blend(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    padded = [knots[0], *knots, knots[-1]]
    return [tuple(blend(*values, i / steps) for values in zip(*padded[k:k + 4]))
            for k in range(len(knots) - 1) for i in range(steps)] + [knots[-1]]


def arc(x, y, angle, length, bend, steps=8):
    """A stalk that sets out at an angle and turns by `bend` degrees, most of them near its tip."""
    points = [(x, y)]
    for share in shares(steps)[1:]:
        points.append(step(*points[-1], angle + bend * share ** 2, length / steps))
    return points


def roughened(points, amount, rounds=2):
    """A closed outline whose edges are broken up into smaller, crooked ones."""
    for _ in range(rounds):
        broken = []
        for start, end in zip(points, points[1:] + points[:1]):
            x, y = between(start, end, uniform(0.3, 0.7))
            reach = amount * hypot(end[0] - start[0], end[1] - start[1])
            broken += [start, (x + uniform(-reach, reach), y + uniform(-reach, reach))]
        points = broken
    return points


def normals(spine):
    for before, after in zip(spine[:1] + spine, spine[1:] + spine[-1:]):
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = hypot(dx, dy) or 1
        yield -dy / length, dx / length


def flank(spine, side):
    """The line that runs along a spine of (x, y, radius) points; `side` goes from -1 to 1 across it."""
    return [(x + nx * radius * side, y + ny * radius * side) for (x, y, radius), (nx, ny) in zip(spine, normals(spine))]


def line(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return line(points) + "z"


def ribbon(spine):
    return polygon(flank(spine, -1) + flank(spine, 1)[::-1])


def tapered(points, first, last=0.0):
    """A stroke whose radius runs from `first` to `last`."""
    return ribbon([(*point, lerp(first, last, t)) for point, t in zip(points, shares(len(points) - 1))])


def spindle(points, radius):
    """A stroke that swells in the middle, as a brush leaves it."""
    return ribbon([(*point, radius * 4 * t * (1 - t)) for point, t in zip(points, shares(len(points) - 1))])


def leaf(x, y, angle, length, plumpness=0.45):
    dx, dy = step(0, 0, angle, length)
    nx, ny = -dy * plumpness, dx * plumpness
    return (f"M{x:.1f} {y:.1f}q{dx * 0.4 + nx:.1f} {dy * 0.4 + ny:.1f} {dx:.1f} {dy:.1f}"
            f"q{-dx * 0.6 - nx:.1f} {-dy * 0.6 - ny:.1f} {-dx:.1f} {-dy:.1f}z")


def oval(x, y, rx, ry):
    half = f"a{rx:.2f} {ry:.2f} 0 1 0"
    return f"M{x - rx:.1f} {y:.1f}{half} {2 * rx:.2f} 0{half} {-2 * rx:.2f} 0z"


def box(left, top, right, bottom):
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)])
