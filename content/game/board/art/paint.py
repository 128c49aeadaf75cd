"""What the pieces need beyond the kit: colour ramps, flat shapes and the swing of a loop."""

import math

from kit import group, path, polygon

from .geometry import lerp


def ramp(colours, tone):
    """The colour at `tone`, from 0 to 1, along evenly spaced colours."""
    position = min(max(tone, 0), 0.9999) * (len(colours) - 1)
    low, high = (bytes.fromhex(colour[1:]) for colour in colours[int(position):int(position) + 2])
    return "#" + bytes(round(part) for part in lerp(low, high, position % 1)).hex()


def faded(colour, opacity):
    return f"{colour}{round(255 * opacity):02x}"


def shape(points, *paints, **attributes):
    """A polygon of the plane, or one in space seen from the front."""
    return path(polygon(point[:2] for point in points), *paints, **attributes)


def as_light(*shapes):
    """Shapes that only ever brighten what is under them."""
    return group(*shapes, style="mix-blend-mode:screen")


def twinkle(at, radius, degrees=0, fill="#ffffff"):
    """A four-pointed star whose rays stay fine however far they reach."""
    ray = f"M0 {-radius:.2f}Q.6-2.6 1.7-1.7L0 1L-1.7-1.7Q-.6-2.6 0 {-radius:.2f}Z"
    return group(*(group(path(ray, fill), rotate=degrees + quarter) for quarter in range(0, 360, 90)), at=at)


def swing(phase):
    """Out to 1, back through 0 to -1 and home, as the phase of a loop goes from 0 to 1."""
    return math.sin(math.tau * phase)


def swell(phase):
    """Up to 1 in the middle of a loop, and down again."""
    return (1 - math.cos(math.tau * phase)) / 2
