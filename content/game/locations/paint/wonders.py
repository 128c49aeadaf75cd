"""Things that shine by their own light: toadstools, crystals and jewels."""

from math import cos, hypot, pi, sin
from random import gauss, random, uniform

from . import sky, trees
from .canvas import clipped, dabs, even, fill, glow, group, linear, placed, radial, stroke, vertical
from .geometry import line, noise, polygon, ribbon, roughened, shares, spindle, step


def _skirt(x, y, girth, flesh):
    for across in sorted((2 * t - 1 for t in shares(10)), key=abs, reverse=True):
        drop = girth * (1.9 - 0.5 * across ** 2 + uniform(-0.15, 0.15))
        pleat = [(x + across * girth * (0.8 + 0.8 * t * t), y - girth * 0.4 + drop * t, girth * (0.1 + 0.14 * t))
                 for t in shares(5)]
        tone = uniform(0.6, 0.85)
        fill(ribbon(pleat), vertical(y - girth * 0.4, y + girth * 1.5, even(flesh(tone - 0.35), flesh(tone + 0.15))))


def _speckle(cap, flesh, count):
    """Streaks and warts on the dome of a cap that is 100 in radius."""
    def on_dome(bearing, rise):
        return 100 * cos(bearing) * cos(rise), -82 * sin(rise) - 20 * sin(bearing) * cos(rise) ** 3

    with dabs(cap, 0.22) as dab:
        for _ in range(count):
            bearing, rise = uniform(0, pi), uniform(0, 0.9)
            dab(uniform(0.1, 0.5) + rise * 0.5, spindle([on_dome(bearing, rise + t * 0.6) for t in shares(4)], 1.3))
    warts = []
    for _ in range(count):
        (x, y), size = on_dome(uniform(0, pi), uniform(0.15, 1.2)), uniform(2, 8) + 40 / count
        if all(hypot(x - other_x, y - other_y) > 10 + size * 1.2 for other_x, other_y in warts):
            warts.append((x, y))
            wart = polygon(step(0, 0, 36 * i, size * uniform(0.8, 1.1)) for i in range(10))
            with group(transform=f"translate({x:.1f} {y:.1f}) rotate({x * 0.55:.1f}) scale(1 0.6)"):
                glow(0, 2, size * 2.2, cap(0.05), 0.9)
                fill(wart, vertical(-size, size, even(flesh(1), flesh(0.65))))


def toadstool(x, y, height, radius, cap, flesh, lean=0):
    """A tall one shows the gills under its cap."""
    top_x, top_y, frill = x + lean, y - height, noise(2)
    glow(top_x, top_y, radius * 2.5, cap(0.65), 0.5)
    with placed(top_x, top_y, radius / 100, lean / height * 36):
        rim = [(100 * cos(2 * pi * t), 22 * sin(2 * pi * t) + 3 * frill(t * 14) * sin(pi * t)) for t in shares(72)]
        dome = "M-100 0C-104 -34 -56 -84 0 -84C56 -84 104 -34 100 0z"
        fill(dome, radial(even(cap(0.9), cap(0.55), cap(0.3), cap(0.1)), 0.62, 0.12, 0.85))
        with clipped(dome):
            _speckle(cap, flesh, 170 if radius > 25 else 14)
        fill(polygon(rim), radial(even(flesh(1), flesh(0.8), cap(0.6))))
        if radius > 14:
            stroke("".join(line([(0, 2), point]) for point in rim), cap(0.3), 0.9, 0.55)
        stroke(polygon(rim), cap(0.85), 2.2)
    girth = radius * 0.13
    stem = [(x, y, girth * 1.7), (x - lean * 0.1, y - height * 0.3, girth * 1.15),
            (x + lean * 0.4, y - height * 0.7, girth * 0.9), (top_x, top_y + radius * 0.02, girth * 0.95)]
    spine = trees.grown(stem)
    trees.barked(spine, flesh)
    if radius > 25:
        _skirt(*spine[23], flesh)
    glow(top_x, top_y + radius * 0.12, radius * 0.8, flesh(0.95), 0.75, 0.6)


def toadstools(x, y, size, count, cap, flesh):
    for height in sorted((size * uniform(0.35, 1) for _ in range(count)), reverse=True):
        across = gauss(0, 0.5)
        toadstool(x + across * size * 0.6, y, height, height * uniform(0.38, 0.55), cap, flesh, across * height * 0.5)


def crystal(x, y, angle, length, radius, ramp):
    """A six-sided prism, of which three faces show."""
    edges = [-radius, -radius * uniform(0.25, 0.55), radius * uniform(0.3, 0.6), radius]
    shoulders = [(edge, -length + radius * drop) for edge, drop in zip(edges, (1.5, 1.9, 1.8, 1.3))]
    feet, tip = [(edge * 0.72, 0) for edge in edges], (radius * uniform(-0.2, 0.2), -length)
    with placed(x, y, 1, angle + 90):
        for i, tone in enumerate((0.22, 0.48, 0.7)):
            face = polygon([feet[i], shoulders[i], shoulders[i + 1], feet[i + 1]])
            fill(face, vertical(0, -length, even(ramp(tone - 0.3), ramp(tone + 0.12), ramp(tone - 0.05))))
            fill(polygon([shoulders[i], tip, shoulders[i + 1]]), ramp(tone + 0.25))
        with clipped(polygon([feet[0], shoulders[0], shoulders[3], feet[3]])):
            for _ in range(round(length / 14)):
                up = -uniform(0.1, 0.85) * length
                flaw = [(uniform(-1.4, 1.4) * radius, up + uniform(-1.6, 1.6) * radius) for _ in range(3)]
                gleam = linear(flaw[0], flaw[1], [(0, ramp(1)), (1, ramp(0.8), 0)])
                fill(polygon(roughened(flaw, 0.08, 1)), gleam, 0.35)
        stroke(line([feet[1], shoulders[1], tip, shoulders[2], feet[2]]) + line(shoulders),
               vertical(0, -length, [(0, ramp(1), 0), (1, ramp(1), 0.9)]), 0.4 + radius * 0.03)
        if random() < 0.4:
            sky.sparkle(*shoulders[2], 4 + radius * 0.7, "#ffffff")


def crystals(x, y, size, count, ramp, angle=-90):
    glow(*step(x, y, angle, size * 0.35), size * 1.35, ramp(0.55), 0.6)
    crystal(x, y, angle, size, size * 0.115, ramp)
    for i in range(count):
        fan = (-1) ** i * uniform(0.25, 1)
        length = size * (0.85 - 0.6 * i / count) * (1 - 0.35 * abs(fan))
        crystal(*step(x, y, angle + 90, fan * size * 0.24), angle + fan * 48, length, length * uniform(0.1, 0.15), ramp)


def jewel(x, y, radius, angle, ramp):
    """A brilliant, seen from the side."""
    table, girdle = [(-0.55, -0.6), (0, -0.6), (0.55, -0.6)], [(-1, -0.1), (-0.36, -0.1), (0.36, -0.1), (1, -0.1)]
    facets = [(girdle[i], girdle[i + 1], corner) for i in range(3) for corner in (table[i], (0, 1.05))]
    facets += [(table[i], table[i + 1], girdle[i + 1]) for i in range(2)]
    glow(x, y, radius * 3.4, ramp(0.65), 0.7)
    with placed(x, y, 1, angle):
        for facet, tone in zip(facets, (0.8, 0.55, 0.65, 0.45, 0.5, 0.3, 0.9, 0.72)):
            corners = [(dx * radius, dy * radius) for dx, dy in facet]
            fill(polygon(corners), linear(corners[0], corners[2], even(ramp(tone - 0.06), ramp(tone + 0.1))))
            stroke(polygon(corners), ramp(0.95), 0.5, 0.8)
        sky.sparkle(-radius * 0.5, -radius * 0.55, radius * 0.7, "#ffffff")
