"""The nine gems, in the order of their colour numbers."""

from dataclasses import dataclass
from typing import Callable

from kit import blur, circle, clipped, ellipse, group, halo, linear, path, polar, radial

from . import cuts
from .facets import draw_facets
from .paint import as_light, faded, ramp, shape, swell, swing, twinkle


def faceted(cut, colours, phase):
    """Facets, and the glow that gathers inside the stone opposite the light."""
    x, y = cut.centre
    return draw_facets(cut, colours, phase) + as_light(halo(x + 5, y + 8, 24, colours[3], 0.85))


def flowering(cut, colours, phase):
    """Faceted petals, parted by dark seams, around a bead of amber."""
    seams = "".join("M0 0L{:.2f} {:.2f}".format(*polar(20, bearing)) for bearing in range(36, 360, 72))
    amber = radial("#fffbe0", "#ffd84a", "#e8890f", "#a85208", centre=(0.36, 0.32), radius=0.8)
    return (draw_facets(cut, colours, phase) + halo(0, 0, 22, colours[1])
            + path(seams, stroke=colours[0], opacity=0.8) + circle(0, 0, 7, amber, colours[0], 1.1))


def lustrous(cut, colours, phase):
    """A ball of nacre: overtones of rose and sea-green drift around it, and the water lights it from below."""
    body = radial(*reversed(colours[1:]), "#6c6496", centre=(0.37, 0.33), radius=0.74)
    bounce = radial((0.8, "#fff4ea00"), (0.95, "#fff4ead0"), centre=(0.43, 0.41), radius=0.58)
    overtones = [(75, "#ffb4da", 0.65), (215, "#9cecea", 0.65), (5, "#ffe3a0", 0.5)]
    return group(
        circle(0, 0, 31, body),
        *(halo(*polar(19, bearing + 22 * swing(phase)), 27, colour, depth) for bearing, colour, depth in overtones),
        circle(0, 0, 31, bounce),
        group(ellipse(0, 0, 10.5, 6.4, linear("#ffffff", "#ffffffb0")), at=(-9.5, -13.5), rotate=-36),
        circle(-19.5, -2, 2.1, "#ffffff"))


def sweep(colours, phase):
    """A band of light that crosses the gem once in a loop, and is out of sight at rest."""
    at = 64 * phase - 32
    clear, light = faded(colours[3], 0), faded(colours[4], 0.85 * swell(phase) ** 0.5)
    band = linear(clear, light, clear, start=(at - 8, at - 8), end=(at + 8, at + 8), absolute=True)
    return as_light(circle(0, 0, 40, band))


@dataclass
class Gem:
    name: str
    cut: Callable
    glint: tuple
    colours: list  # from the deepest shadow to the brightest flash
    finish: Callable = faceted

    def draw(self, phase):
        """The gem around the origin, at a phase of its loop from 0 (at rest) to 1."""
        cut = self.cut()
        sway = dict(rotate=5 * swing(phase), scale=1 + 0.02 * swell(phase))
        ink = ramp(["#0a0614", self.colours[0]], 0.5)
        girdle = linear("#ffffffe0", faded(self.colours[3], 0.6), faded(self.colours[4], 0.85), end=(0.8, 1))
        shadow = group(shape(cut.outline, "#000000", "#000000", 2.5), at=(0.8, 2.4), **sway)
        stone = clipped(shape(cut.outline, "#000000"), self.finish(cut, self.colours, phase),
                        shape(cut.outline, "none", girdle, 1.7), sweep(self.colours, phase))
        glint = (halo(*self.glint, 8 + 6 * swell(phase), "#ffffff")
                 + twinkle(self.glint, 8 + 8 * swell(phase), 90 * phase))
        # A moving gem is lit from behind, so that the hint catches the eye on a full board. The light swells and ebbs
        # with the loop rather than blinking out on its first frame, which is the gem at rest.
        aura = group(shape(cut.outline, "#ffdf5a", "#ffdf5a", 11), filter=blur(1.4), opacity=swell(phase) ** 0.5)
        return (group(shadow, opacity=0.55, filter=blur(1.3)) + (group(aura, **sway) if phase else "")
                + group(shape(cut.outline, ink, ink, 3.8), stone, glint, **sway))


GEMS = [
    Gem("heart", cuts.heart, (-17, -10), "#3d0220 #800426 #d60c32 #ff3344 #ff8c84 #ffeae4".split()),
    Gem("drop", cuts.drop, (-11, -1), "#0a0f55 #0f2aa4 #145eec #2b9aff #83d6ff #eefcff".split()),
    Gem("leaf", cuts.leaf, (-9, -15), "#02301f #056630 #12a536 #4bd83e #aef56a #f6ffdc".split()),
    Gem("star", cuts.star, (-8, -8), "#6e3402 #d08406 #f9c010 #ffe233 #fff68f #fffff2".split()),
    Gem("hexagon", cuts.hexagon, (-9, -15), "#1c0548 #3e0d90 #6f1dd4 #a04aff #d296ff #f9ecff".split()),
    Gem("triangle", cuts.triangle, (-9, -3), "#561202 #ad3103 #f26206 #ff901c #ffc468 #fff4dc".split()),
    Gem("pearl", cuts.sphere, (-14, -17), "#2c2648 #968db6 #c9c1da #e9e1e8 #f8f0ea #ffffff".split(), lustrous),
    Gem("kite", cuts.kite, (-8, -11), "#03384a #057c8c #0abec0 #3ceadc #a2ffee #f2fffd".split()),
    Gem("blossom", cuts.blossom, (-22, -13), "#560a45 #b82a88 #f55cb4 #ff94d0 #ffc8e6 #fff5fb".split(), flowering),
]
