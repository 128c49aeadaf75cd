"""Still water: what it mirrors, and the light and ripples on it."""

import random
from contextlib import contextmanager
from random import choice, gauss, uniform

from . import canvas
from .canvas import HEIGHT, WIDTH, add, define, effect, element, fill, glow, linear, shine, stroke, vertical
from .geometry import arc, box, leaf, line, oval, shares, spindle, step


def _mirrored(reference, waterline):
    return element("use", href=reference, transform=f"matrix(1 0 0 -1 0 {2 * waterline})")


class Lake:
    """Water from the horizon down. It mirrors the sky painted before it and whatever is later `standing` in it."""

    def __init__(self, horizon, shallow, deep, swell=1.0):
        self.horizon = horizon
        self.images = [_mirrored(define("g", canvas.painted_so_far()), horizon)]
        self.ripples = self._ripples(swell)
        add(self)
        tint = [(0, shallow, 0.12), (0.35, shallow, 0.36), (1, deep, 0.82)]
        fill(box(-40, horizon, WIDTH + 40, HEIGHT + 40), vertical(horizon, HEIGHT, tint))

    def __str__(self):
        return element("g", "".join(self.images), filter=self.ripples)

    def nearness(self, y):
        return (y - self.horizon) / (HEIGHT - self.horizon)

    def spots(self, count):
        """Random (x, y, nearness) on the surface, crowding towards the horizon as perspective has it."""
        for _ in range(count):
            nearness = random.random() ** 1.7
            yield uniform(-60, WIDTH + 60), self.horizon + nearness * (HEIGHT + 20 - self.horizon), nearness

    def _ripples(self, swell):
        """Each wavelet is drawn into a map, whose red and green push the mirror image sideways and up or down."""
        with canvas.captured() as wavelets:
            fill(box(-40, 0, WIDTH + 40, HEIGHT + 40), "#808080")
            for x, y, nearness in self.spots(4200):
                sideways, upward = uniform(-108, 107), uniform(-88, 88) * min(1, 0.2 + 5 * nearness)
                push = f"#{128 + round(sideways):02x}{128 + round(upward):02x}80"
                fill(oval(x, y, uniform(14, 40) * (1 + 2 * nearness), uniform(0.6, 1.3) * (0.7 + 3 * nearness)), push,
                     0.24 + 0.42 * nearness)
            # Nothing can be fetched from beyond the picture, so the water is calm along its edges.
            calm = [(0, "#808080"), (0.2, "#808080"), (1, "#808080", 0)]
            for edge, inside in (((0, 0), (22, 0)), ((WIDTH, 0), (WIDTH - 22, 0)), ((0, HEIGHT), (0, HEIGHT - 16))):
                fill(box(0, 0, WIDTH, HEIGHT), linear(edge, inside, calm))
        return effect(element("feFlood", flood_color="#808080", result="calm")
                      + element("feImage", href=define("g", "".join(wavelets)))
                      + element("feGaussianBlur", stdDeviation="5 0.7")
                      + element("feComposite", in2="calm", result="map")
                      + element("feDisplacementMap", in_="SourceGraphic", in2="map", scale=42 * swell,
                                xChannelSelector="R", yChannelSelector="G")
                      + element("feGaussianBlur", stdDeviation="1.6 0.45")
                      + element("feComposite", in2="SourceGraphic"), top=self.horizon - 2)

    @contextmanager
    def standing(self, waterline):
        """What is painted inside meets the water at this height. It has its own seed, so edits stay local."""
        random.seed(waterline)
        with canvas.captured() as content:
            yield
        reference = define("g", "".join(content))
        # The image starts a little under the thing itself, or ripples would open a gap between the two.
        self.images.append(_mirrored(reference, waterline - 1 - 2 * self.nearness(waterline)))
        add(element("use", href=reference))

    def sheen(self, colour, count=150, opacity=0.16):
        """Thin streaks where wavelets catch the sky."""
        for x, y, nearness in self.spots(count):
            length = uniform(20, 80) * (0.7 + nearness)
            fill(leaf(x, y, 0, length, (0.5 + 1.6 * nearness) / length), colour, opacity * uniform(0.3, 1))

    def glitter(self, x, source_y, width, colour, count=260):
        """The path of light under a sun or a moon that stands at (x, source_y)."""
        shine(x, 2 * self.horizon - source_y, width * 2.6, colour, 0.5, 1.3)
        for _, y, nearness in self.spots(count):
            length = uniform(4, 26) * (0.6 + 1.3 * nearness)
            centre = x + gauss(0, width * (0.3 + 0.6 * nearness))
            fill(leaf(centre - length / 2, y, 0, length, (0.6 + 1.5 * nearness) / length), colour,
                 uniform(0.3, 1) * (1 - 0.8 * nearness))

    def raindrops(self, colour, count):
        for x, y, nearness in self.spots(count):
            rings(x, y, uniform(5, 13) * (0.3 + 2.2 * nearness), colour, 2)

    def cracks(self, colour, count):
        """Turns the surface to ice."""
        for x, y, nearness in self.spots(count * 2):
            glow(x, y, uniform(50, 170), colour, 0.3, 0.03 + 0.12 * nearness)
        for x, y, nearness in self.spots(count):
            for _ in range(3):
                angle, points = uniform(0, 360), [(x, y)]
                for _ in range(7):
                    dx, dy = step(0, 0, angle + uniform(-40, 40), uniform(8, 34) * (0.2 + nearness))
                    points.append((points[-1][0] + dx, points[-1][1] + dy * 0.28))
                stroke(line([(px, py + 2.5 * nearness) for px, py in points]), colour, 4 * nearness, 0.1)
                stroke(line(points), colour, 0.3 + 0.7 * nearness, 0.55)


def rings(x, y, radius, colour, count=3):
    """Ripples that spread from a point, each a crescent of light on its near and its far side."""
    for i in range(1, count + 1):
        size = radius * (i + uniform(-0.2, 0.2)) / count
        for start in (uniform(-10, 30), uniform(170, 210)):
            crest = [step(0, 0, start + 160 * t, size) for t in shares(16)]
            fill(spindle([(x + dx, y + dy * 0.2) for dx, dy in crest], 0.45 + radius / 300), colour,
                 0.7 - 0.45 * i / count)


def waterfall(x, top, bottom, width, ramp):
    height = bottom - top
    glow(x, top + height * 0.6, width * 2.6, ramp(0.6), 0.45, height / width / 3.2)
    fill(f"M{x - width * 0.4} {top + 5}q{width * 0.4} -9 {width * 0.8} 0q{width * 0.1} 9 {width * 0.15} {height - 5}"
         f"h{-width * 1.1}q0 {14 - height} {width * 0.15} {5 - height}z", ramp(0.25), 0.6)
    for _ in range(round(width * 6)):
        across, start = uniform(-0.5, 0.5), max(0, uniform(-0.2, 0.85))
        length = min(uniform(0.15, 0.55), 0.96 - start) * height
        strand = arc(x + across * width * (0.8 + 0.4 * start), top + start * height + 20 * across ** 2, 90 - across * 8,
                     length, 0, 4)
        fill(spindle(strand, uniform(0.3, 1.2)), ramp(uniform(0.3, 1)), 0.5)
    for _ in range(26):
        glow(x + gauss(0, width * 0.55), bottom - abs(gauss(0, 6)), width * uniform(0.3, 0.9),
             choice(ramp.colours[1:]), 0.45, 0.6)
