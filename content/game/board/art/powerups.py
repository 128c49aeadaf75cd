"""The four power-ups: golden talismans with a wisp caught inside, whose ornaments show what they clear."""

from dataclasses import dataclass
from typing import Callable

from kit import GOLD_LIGHT, INK, circle, group, halo, linear, path, polar, radial

from .facets import LIGHT, facet_fill
from .geometry import dot, normal, turned
from .paint import as_light, faded, ramp, shape, swell, twinkle

METAL = ["#6b3408", "#c27a16", "#f2b02c", "#ffd95a", GOLD_LIGHT, "#ffffff"]


def band(radius, width):
    """A ring of gold, rounded by lighting its outer and inner slopes from opposite sides."""
    tones = METAL[4:0:-1]
    return (circle(0, 0, radius, stroke=INK, line=width + 2.6)
            + circle(0, 0, radius, stroke=linear(*tones, start=(0.2, 0), end=(0.8, 1)), line=width)
            + circle(0, 0, radius - width / 3, stroke=linear(*tones, start=(0.8, 1), end=(0.2, 0)), line=width / 3))


def wisp(radius, colours, heat):
    """A ball of light in a golden setting."""
    light = radial((0.15 + 0.3 * heat, "#ffffff"), (0.65, colours[3]), (1, colours[2]))
    return band(radius + 1, radius / 4.5) + circle(0, 0, radius, light)


def medallion(radius, colours, phase):
    """Dark glass in a golden band, with a ripple running outwards."""
    glass = radial((0.42, colours[2]), (0.66, colours[1]), (0.92, colours[0]))
    ripple = circle(0, 0, 11 + (radius - 12) * phase, stroke=colours[3], line=1.6, opacity=0.9 * swell(phase))
    return circle(0, 0, radius, glass) + ripple + band(radius, 4.4)


def arrow(bearing, tip, barb):
    """An arrow of chiselled gold that points away from the origin."""
    neck = tip - 16.5
    point, wing, throat, foot = (0, -tip, 0), (barb, 2.5 - neck, 0), (5.2, -neck, 0), (4.2, 0, 0)
    ridge, heel = (0, -neck - 3, barb * 0.7), (0, 0, 6.5)

    def both_sides(points):
        return [[turned((side * x, y, z), bearing) for x, y, z in points] for side in (1, -1)]

    right, left = both_sides([point, wing, throat, foot])
    drawn = [shape(right + left[::-1], INK, INK, 3.2)]
    for half in [throat, foot, heel, ridge], [wing, throat, ridge], [point, wing, ridge]:
        for facet in both_sides(half):
            tone = 0.56 + 0.62 * dot(normal(facet)[:2], LIGHT[:2])
            drawn.append(shape(facet, facet_fill(facet, METAL, tone, 0.14), ramp(METAL, tone + 0.2), 0.4))
    return "".join(drawn)


def pointing(bearings, tip, barb, radius):
    """A talisman whose arrows thrust out along its lines of fire, with a beam of light down each."""
    def draw(colours, phase):
        heat = swell(phase)
        beam = path(f"M-2.4 0L0 {-tip}L2.4 0Z", linear(faded(colours[3], 0.2), "#ffffff"), opacity=heat)
        return group(
            medallion(radius, colours, phase),
            *(arrow(bearing, tip + 2.5 * heat, barb) for bearing in bearings),
            wisp(9, colours, heat),
            *(group(beam, rotate=bearing) for bearing in bearings))

    return draw


def encircling(colours, phase):
    """A wheel of eight small wisps, one for each cell around it."""
    heat = swell(phase)
    beads = (group(wisp(5.2, colours, heat), as_light(halo(0, 0, 8 + 3 * heat, colours[3], 0.4 + 0.6 * heat)),
                   at=polar(28 + heat, bearing)) for bearing in range(0, 360, 45))
    return group(medallion(28, colours, phase), *beads, wisp(9, colours, heat))


@dataclass
class PowerUp:
    name: str
    first_frame: int
    talisman: Callable
    colours: list  # from the dark of the glass to the glow of the wisp

    def draw(self, phase):
        """The power-up around the origin, at a phase of its pulse from 0 (at rest) to 1."""
        heat, tint = swell(phase), self.colours[2]
        aura = radial((0.68, tint), (0.84, faded(tint, 0.3 + 0.35 * heat)), (1, faded(tint, 0)))
        return (circle(0, 0, 39.5, aura) + self.talisman(self.colours, phase)
                + as_light(halo(0, 0, 18 + 8 * heat, self.colours[3], 0.5 + 0.5 * heat))
                + twinkle((0, 0), 11 + 8 * heat))


POWER_UPS = [
    PowerUp("ring", 100, encircling, "#20050e #6e1210 #ff5a1e #ffc46a".split()),
    PowerUp("row", 110, pointing((90, 270), 35, 15, 24.5), "#06142e #0c4a86 #18a8ff #a0f0ff".split()),
    PowerUp("column", 120, pointing((0, 180), 35, 15, 24.5), "#04200f #146a26 #46dc3c #d4ff9a".split()),
    PowerUp("cross", 130, pointing((45, 135, 225, 315), 42, 11, 22), "#1c0630 #62148c #d63cff #f6c0ff".split()),
]
