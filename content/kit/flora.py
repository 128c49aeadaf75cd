"""Marsh plants for ornament. Each grows upwards from the origin."""

from .palette import GLOW, INK, LEAF, LEAF_DARK, LEAF_LIGHT, PETAL, PETAL_DARK, PETAL_LIGHT
from .svg import circle, clipped, ellipse, group, halo, linear, path, polar, radial, rect

_OUTLINE = "#0a241e"


def leaf(length, tones=(LEAF_LIGHT, LEAF, LEAF_DARK)):
    blade = "M0 0C-34-22-28-66 4-100C30-62 32-22 0 0Z"
    return group(
        path(blade, linear(*tones, start=(0.1, 0), end=(0.8, 1)), _OUTLINE, 130 / length),
        path("M0-3C26-24 25-60 4-95C6-60 3-30 0-3Z", tones[2], opacity=0.35),
        path("M0-3C3-30 5-58 4-86M2-28L-13-44M4-48L-9-64M3-36L16-50", stroke=tones[0], line=75 / length, opacity=0.7),
        scale=length / 100)


def sprig(length, leaves=5):
    """A stem that bends to the right, with leaves on alternate sides."""
    shapes = [path(f"M0 0Q0 {-length / 2} {length * 0.25} {-length}", stroke=paint, line=line)
              for paint, line in ((_OUTLINE, 4), (LEAF, 1.8))]
    for index in range(leaves):
        along = (index + 1) / leaves
        side = 0 if index == leaves - 1 else (48 if index % 2 else -48)
        shapes.append(group(leaf(length * (0.46 - 0.14 * along)), at=(length * 0.25 * along ** 2, -length * along),
                            rotate=side + 26 * along))
    return "".join(shapes)


def cattail(height, lean=0):
    stem = f"M0 0Q0 {-height / 2} {lean} {-height}"
    head = rect(-4.5, 8, 9, height * 0.28, 4.5, linear("#c4854a", "#6b3a1f", end=(1, 0)), INK, 1.3)
    return (path(stem, stroke=_OUTLINE, line=4) + path(stem, stroke="#74b957", line=1.8)
            + group(head, at=(lean, -height), rotate=lean / height * 96))


def lily(size, tones=(PETAL_LIGHT, PETAL, PETAL_DARK)):
    """A water lily in bloom, seen from the side, about `size` high and twice as wide."""
    def petal(angle, length, paint):
        return group(path("M0 0C-30-24-26-68 0-100C26-68 30-24 0 0Z", paint, "#5a1747", 125 / size),
                     path("M0-12Q-3-48 0-80", stroke=tones[0], line=2, opacity=0.55), rotate=angle, scale=length)

    back, front = linear(tones[0], tones[1], tones[2], tones[2]), linear(tones[0], tones[0], tones[1], tones[2])
    stamens = (path("M0-12L{:.1f} {:.1f}".format(*polar(58, angle)), stroke="#f5a623", line=3.5)
               + circle(*polar(58, angle), 4.2, GLOW) for angle in range(-33, 34, 11))
    return group(
        *(petal(angle, length, back)
          for angle, length in ((-72, 0.95), (72, 0.95), (-46, 1), (46, 1), (-22, 1), (22, 1), (0, 1.04))),
        halo(0, -42, 52, "#fff2a8"), *stamens,
        *(petal(angle, length, front)
          for angle, length in ((-96, 0.9), (96, 0.9), (-66, 0.8), (66, 0.8), (-38, 0.64), (38, 0.64), (0, 0.46))),
        scale=size / 100)


def lily_pad(radius, tones=(LEAF_LIGHT, LEAF, LEAF_DARK), notch=140, tilt=0.66):
    """A floating leaf around the origin, with its notch at an angle clockwise from the far side."""
    (x1, y1), (x2, y2) = polar(100, notch + 9), polar(100, notch - 9)
    tip = polar(46, notch)
    d = f"M{tip[0]:.1f} {tip[1]:.1f}L{x1:.1f} {y1:.1f}A100 100 0 1 1 {x2:.1f} {y2:.1f}Z"
    veins = (path("M0 0Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*polar(50, angle - 7), *polar(90, angle)),
                  stroke=tones[0], line=2.2, opacity=0.4) for angle in range(notch + 30, notch + 331, 30))
    line = 300 / radius
    return group(
        group(path(d, tones[2], _OUTLINE, line), at=(0, 12)),
        path(d, tones[2], _OUTLINE, line),
        path(d, radial(*tones, centre=(0.38, 0.3), radius=0.9)),
        clipped(path(d, "#000000"), *veins, path(d, stroke=linear(tones[0], tones[1]), line=8, opacity=0.8),
                ellipse(-34, -52, 36, 16, radial("#ffffff60", "#ffffff00"))),
        scale=(radius / 100, radius * tilt / 100))
