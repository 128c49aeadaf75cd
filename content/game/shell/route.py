"""The winding trail of the level chooser, shared by its picture and by the places of the lily pads."""

import math

# The trail's picture, in the design screen. Everything here is relative to its centre.
CENTRE = (512, 356)
SIZE = (880, 480)

_LOWER_HALF = [(-480, 110), (-392, 138), (-260, 170), (-110, 152), (40, 168), (190, 164), (262, 138), (288, 82),
               (258, 26), (180, 6), (90, 12)]
_BENDS = [*_LOWER_HALF, (0, 0), *((-x, -y) for x, y in reversed(_LOWER_HALF))]


def _curve(a, b, c, d, t):
    """A point between b and c on the Catmull-Rom spline through the four."""
    return tuple(0.5 * (2 * q + (r - p) * t + (2 * p - 5 * q + 4 * r - s) * t ** 2 + (3 * q - p - 3 * r + s) * t ** 3)
                 for p, q, r, s in zip(a, b, c, d))


def _evenly_spaced():
    fine = [_curve(*_BENDS[index:index + 4], step / 400) for index in range(len(_BENDS) - 3) for step in range(400)]
    points = [fine[0]]
    for point in fine:
        if math.dist(point, points[-1]) >= 2:
            points.append(point)
    return points


COURSE = _evenly_spaced()


def along(step):
    """The point that is `step` pads from the first; fractions lie between two pads."""
    return COURSE[round((0.04 + 0.92 * step / 9) * (len(COURSE) - 1))]
