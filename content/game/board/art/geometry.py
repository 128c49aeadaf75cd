"""Plane and solid geometry on plain tuples. x runs right, y down and z towards the viewer."""

import math


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def unit(vector):
    length = math.hypot(*vector)
    return tuple(part / length for part in vector)


def turned(point, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos, *point[2:])


def middle(points):
    return tuple(sum(parts) / len(points) for parts in zip(*points))


def around(ring):
    """Each item of a closed ring with the one that follows it."""
    return list(zip(ring, ring[1:] + ring[:1]))


def bezier(controls, t):
    while len(controls) > 1:
        controls = [lerp(a, b, t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def normal(polygon):
    """The viewer's side of a polygon in space, which need not be quite flat (Newell's method)."""
    x = y = z = 0
    for a, b in around(polygon):
        x += (a[1] - b[1]) * (a[2] + b[2])
        y += (a[2] - b[2]) * (a[0] + b[0])
        z += (a[0] - b[0]) * (a[1] + b[1])
    return unit((x, y, z) if z > 0 else (-x, -y, -z))


def overlap(polygon, window):
    """What a convex, clockwise window shows of a plane polygon (Sutherland and Hodgman)."""
    for a, b in around(window):
        sides = [(b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) for p in polygon]
        kept = []
        for (p, here), (q, there) in around(list(zip(polygon, sides))):
            if here >= 0:
                kept.append(p)
            if here * there < 0:
                kept.append(lerp(p, q, here / (here - there)))
        polygon = kept
    return polygon
