"""Lights a cut stone.

Each facet takes a tone from its angle to the light. Through it shows the pavilion, the underside of the stone, shifted
by the facet's refraction; that is what breaks a flat face into flashes. Tones become colours along the stone's ramp.
"""

from kit import group, linear, polar

from .geometry import around, dot, middle, normal, overlap, unit
from .paint import ramp, shape, swell, swing

LIGHT = unit((-0.55, -0.75, 0.75))
REFRACTION = 24  # how far a facet standing on edge would shift the pavilion


def swung_light(phase):
    """The light as a swaying stone sees it: it goes once round a small loop."""
    return unit((LIGHT[0] + 0.35 * swing(phase), LIGHT[1] + 0.25 * swell(phase), LIGHT[2]))


def surface_tone(facing, light):
    """Bright towards the light, dark away from it, and a little brighter again where the light comes out."""
    towards = dot(facing[:2], unit(light[:2]))
    return 0.47 + 0.56 * towards + 0.6 * max(0, -towards - 0.5) + 0.14 * max(0, dot(facing, light)) ** 20


def pavilion(centre, phase):
    """Wedges around the culet, each with the tone that it adds. They flash in turn as the stone sways."""
    wedges = []
    for index, bearings in enumerate(around(list(range(8, 360, 36)))):
        rim = [(centre[0] + x, centre[1] + y) for x, y in (polar(90, bearing) for bearing in bearings)]
        opposite = -dot(polar(1, bearings[0] + 18), LIGHT[:2])
        flash = 0.05 * swing(index * 0.41 + phase) + (0.04 if index % 2 else -0.04)
        wedges.append(([centre, *rim], 0.16 * opposite + flash))
    return wedges


def facet_fill(points, colours, tone, spread):
    """A facet is never one flat colour: it darkens away from the light, or with a negative spread brightens."""
    reach = [dot(point[:2], LIGHT[:2]) for point in points]
    x, y, _ = middle(points)
    half = (max(reach) - min(reach)) * 0.7 + 0.5
    start, end = ((x + LIGHT[0] * side, y + LIGHT[1] * side) for side in (half, -half))
    return linear(ramp(colours, tone + spread), ramp(colours, tone - spread), start=start, end=end, absolute=True)


def draw_facet(points, colours, light, wedges):
    facing = normal(points)
    is_table = facing[2] > 0.995
    tone = surface_tone(facing, light)
    # Flat facets are windows into the stone, while slanting ones mostly mirror their surroundings.
    clearness, spread = (0.8, -0.06) if is_table else (0.45, 0.09)
    tone += 0.07 if is_table else 0.06 * swing(facing[0] * 2.3 + facing[1] * 1.7)
    dx, dy = facing[0] * REFRACTION, facing[1] * REFRACTION
    drawn = [shape(points, ramp(colours, tone), ramp(colours, tone), 0.4)]
    for wedge, flash in wedges:
        shard = overlap([point[:2] for point in points], [(x + dx, y + dy) for x, y in wedge])
        if len(shard) > 2:
            drawn.append(shape(shard, facet_fill(points, colours, tone + flash * clearness, spread)))
    return "".join(drawn)


def draw_facets(cut, colours, phase):
    light = swung_light(phase)
    wedges = pavilion(cut.centre, phase)
    edges = linear("#ffffff", colours[4], colours[3], start=(-20, -26), end=(20, 26), absolute=True)
    return ("".join(draw_facet(facet, colours, light, wedges) for facet in cut.facets)
            + group(*(shape(facet, "none", edges, 0.4) for facet in cut.facets), opacity=0.5))
