"""The winding stream of the level chooser, shared by its picture and by the places of the lily pads."""

import math

# The stream's picture, in the design screen. Everything here is relative to its centre.
CENTRE = (512, 350)
SIZE = (800, 450)

_BENDS = [(-480, 110), (-385, 140), (-250, 164), (-30, 160), (170, 158), (278, 88), (190, 10), (0, 0),
          (-190, -10), (-278, -88), (-170, -158), (30, -160), (250, -164), (385, -140), (480, -110)]


def _curve(a, b, c, d, t):
    """A point between b and c on the Catmull-Rom spline through the four."""
    return tuple(0.5 * (2 * q + (r - p) * t + (2 * p - 5 * q + 4 * r - s) * t ** 2 + (3 * q - p - 3 * r + s) * t ** 3)
                 for p, q, r, s in zip(a, b, c, d))


def _evenly_spaced():
    fine = [_curve(*_BENDS[index:index + 4], step / 400) for index in range(len(_BENDS) - 3) for step in range(400)]
    points = [fine[0]]
    for point in fine:
        if math.dist(point, points[-1]) >= 4:
            points.append(point)
    return points


COURSE = _evenly_spaced()
PADS = [COURSE[round((0.048 + 0.904 * index / 9) * (len(COURSE) - 1))] for index in range(10)]
