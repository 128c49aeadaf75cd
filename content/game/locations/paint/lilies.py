"""Lily pads and lotus flowers."""

from math import atan2, cos, degrees, hypot, radians, sin
from random import gauss, random, uniform

from .canvas import even, fill, glow, group, linear, radial, shine, stroke, vertical
from .geometry import in_disc, leaf, line, noise, polygon, shares, step

PETAL = "M0 0C-30 -12 -36 -62 0 -100C36 -62 30 -12 0 0z"
PETAL_VEINS = "".join(f"M0 -4Q{bow} -48 0 -98" for bow in (-36, -24, -12, 0, 12, 24, 36))

# From the outside in: petals, degrees above the water, length.
WHORLS = ((11, 6, 1.05), (8, 33, 0.98), (7, 52, 0.92), (5, 70, 0.8))


def pad(x, y, radius, ramp, flatness=0.33):
    notch, waves, tone = uniform(0, 360), noise(2), uniform(0.35, 0.7)
    gap = min(9, 300 / radius)

    def rim(angle, reach=1.0, drop=0.0):
        dx, dy = step(0, 0, notch + angle, radius * reach * (1 + 0.05 * waves(angle / 30)))
        return x + dx, y + dy * flatness + drop + waves(angle / 24 + 50) * radius * 0.025

    def outline(drop):
        return [(x, y + drop)] + [rim(gap + (360 - 2 * gap) * t, drop=drop) for t in shares(60)]

    fill(polygon(outline(radius * 0.1)), ramp(0), 0.5)
    fill(polygon(outline(radius * 0.035)), ramp(0.12))
    fill(polygon(outline(0)), linear((x - radius * 0.2, y - radius * flatness), (x, y + radius * flatness),
                                     even(ramp(tone + 0.2), ramp(tone - 0.15))))
    if radius > 13:
        stroke("".join(line([(x, y), rim(angle, 0.88)]) for angle in range(28, 345, 27)), ramp(tone + 0.35), 0.6, 0.4)
        stroke(polygon(outline(0)), ramp(tone + 0.35), 0.7, 0.6)


def raft(lake, x, y, rx, ry, count, ramp, size=38):
    """Pads that float together, sized by how near they are and kept from piling up."""
    placed = []
    for dx, dy in (in_disc() for _ in range(count * 6)):
        px, py = x + dx * rx, y + dy * ry
        radius = size * (0.14 + lake.nearness(py)) * uniform(0.5, 1.1)
        if len(placed) < count and all(hypot(px - ox, (py - oy) * 3.2) > (radius + r) * 0.8 for oy, ox, r in placed):
            placed.append((py, px, radius))
    for py, px, radius in sorted(placed):
        pad(px, py, radius, ramp, 0.18 + 0.2 * lake.nearness(py))


def _petal(x, y, size, bearing, rise, ramp):
    """One petal of a flower seen from a little above; bearing 90 points at the viewer."""
    outward, forward = cos(radians(bearing)), sin(radians(bearing))
    level, upward = cos(radians(rise)), sin(radians(rise))
    dx, dy = outward * level, forward * level * (0.42 if rise < 18 else 0.2) - upward * 0.95
    length, breadth = max(0.36 if rise < 18 else 0.54, hypot(dx, dy)) * size, size * (0.6 + 0.2 * abs(forward))
    shows_outside = forward > 0.15 and rise >= 18
    tones = (0.3, 0.58, 0.82, 0.62, 0.3) if shows_outside else (0.75, 0.9, 0.7, 0.45, 0.2)
    shade = round(uniform(-0.05, 0.05) + 0.3 * (0.65 - level), 2)
    transform = (f"translate({x + outward * size * 0.14:.1f} {y + forward * size * 0.06:.1f})"
                 f"rotate({degrees(atan2(dy, dx)) + 90:.1f})skewX({outward * level * 9:.1f})"
                 f"scale({breadth / 100:.3f} {length / 100:.3f})")
    with group(transform=transform):
        if size > 34:
            glow(0, -52, 44, ramp(0), 0.75, 1.5)
        fill(PETAL, vertical(0, -100, even(*(ramp(tone + shade) for tone in tones))))
        fill(PETAL, radial([(0.4, ramp(0.1), 0), (1, ramp(0.1), 0.5)], 0.5 - outward * 0.16, 0.5, 0.66))
        if size > 34:
            stroke(PETAL_VEINS, ramp(0.2), 55 / size, 0.22)
        stroke(PETAL, vertical(0, -60, [(0, ramp(0.9), 0), (1, ramp(0.95))]), min(2.4, 30 / size + 0.5), 0.85)


def lotus(x, y, size, ramp, light=0.0, whorls=WHORLS):
    """The ramp runs from the colour of a petal's tip to that of its palest part; `light` is how much it shines."""
    if light:
        shine(x, y - size * 0.3, size * 3, ramp(0.3), light * 1.2, 0.8)
    petals = [(360 * (i + k / 2) / count + gauss(0, 4), rise + gauss(0, 3), length)
              for k, (count, rise, length) in enumerate(whorls) for i in range(count)]
    behind = [petal for petal in petals if sin(radians(petal[0])) <= 0.15 or petal[1] < 18]
    for bearing, rise, length in behind:
        _petal(x, y, size * length, bearing, rise, ramp)
    glow(x, y - size * 0.55, size * 0.62, "#fff2b0")
    for _ in range(round(14 + size / 2)):
        angle = gauss(-90, 20)
        tip = step(x, y - size * 0.1, angle, size * uniform(0.45, 0.68))
        stroke(line([(x, y - size * 0.1), tip]), "#ffd45a", 0.5 + size * 0.004)
        fill(leaf(*tip, angle, 1.5 + size * 0.022, 0.5), "#fff6c8" if random() < 0.5 else "#ffb52e")
    in_front = [petal for petal in petals if petal not in behind]
    for bearing, rise, length in sorted(in_front, key=lambda petal: -petal[1]):
        _petal(x, y, size * length, bearing, rise, ramp)
    if light:
        shine(x, y - size * 0.6, size * 0.9, "#ffe8a0", light * 1.3)


def floating_lotus(lake, x, y, size, ramp, leaves, light=0.0):
    pad(x + size * 0.35, y + size * 0.12, size * 1.25, leaves)
    with lake.standing(y + size * 0.25):
        lotus(x, y, size, ramp, light)
