"""Mountains, distant woods, banks and rocks."""

from math import pi, sin
from random import gauss, random, uniform

from . import foliage, trees
from .canvas import WIDTH, clipped, dabs, even, fill, lit_side, stroke, toward_light, vertical
from .colour import mix
from .geometry import between, in_disc, leaf, lerp, line, noise, polygon, roughened, shares, spindle, spline, step


def hills(base, height, colour, haze):
    swell = noise(5)
    crest = [(x, base - height * (0.6 + 0.5 * swell(x / 230))) for x in range(-40, WIDTH + 44, 4)]
    fill(polygon([(-40, base), *crest, (WIDTH + 40, base)]), vertical(base - height, base, even(colour, haze)))


def mountain(x, base, height, half_width, ramp, haze):
    """A peak with spurs, each of which has a lit and a shaded face."""
    def slope(start, end, amount=0.11):
        return roughened([start, end], amount, 5)[:33]

    def faded(tone):
        return vertical(base - height, base, [(0, ramp(tone)), (0.45, mix(ramp(tone), haze, 0.25)), (1, haze)])

    side, peak = lit_side(x), (x, base - height)
    sunny, shady = slope(peak, (x + side * half_width, base)), slope(peak, (x - side * half_width, base))
    outline = polygon(sunny + shady[::-1])
    fill(outline, faded(0.2))
    with clipped(outline):
        ridge = slope(peak, (x + uniform(-0.3, 0.1) * side * half_width, base), 0.2)
        fill(polygon(sunny + ridge[::-1]), faded(0.9))
        flank = [between(outer, inner, uniform(0.3, 0.7)) for outer, inner in zip(sunny, ridge)]
        for edge, tone, way in ((sunny, 0.35, 1), (flank, 0.4, 1), (ridge, 0.45, 1), (shady, 0.5, -1), (ridge, 0, -1)):
            for px, py in edge[2:27:2]:
                drop = height * uniform(0.1, 0.5)
                gully = [(px, py + 1), (px + way * side * drop * uniform(0.2, 0.7), py + drop),
                         (px + way * side * drop * uniform(-0.1, 0.1), py + drop * 0.45)]
                fill(polygon(roughened(gully, 0.14, 3)), faded(tone), 0.8)


def _dwindling(x, span):
    """How tall trees grow at x: less towards those ends of their span that are inside the picture."""
    return min([1] + [abs(x - end) / 110 + 0.15 for end in span if 0 < end < WIDTH])


def woods(base, height, ramp, span=(-40, WIDTH + 40)):
    """A far line of leafy trees."""
    left, right = span
    swell, x = noise(2), left
    while x < right:
        tall = max(6, height * _dwindling(x, span) * (0.7 + 0.45 * swell(x / 90)) * uniform(0.75, 1.15))
        fill(polygon([(x - tall * 0.55, base), (x, base - tall * 0.5), (x + tall * 0.55, base)]), ramp(0.16))
        foliage.crown(x, base - tall * 0.5, tall * 0.36, tall * 0.36, ramp, 2.2 + height / 48, 15)
        if tall > 36:
            foliage.crown(x, base - tall * 0.2, tall * 0.4, tall * 0.08, ramp.dimmed(0.75), 2.2 + height / 48, 4)
        x += tall * uniform(0.3, 0.55) + 1


def pinewood(base, height, colour, haze, span=(-40, WIDTH + 40)):
    swell = noise(2)
    paint = vertical(base - height * 0.7, base, even(colour, mix(colour, haze, 0.55)))
    for x in range(*span, max(2, round(height / 9))):
        tall = height * _dwindling(x, span) * (0.65 + 0.4 * swell(x / 80)) * uniform(0.6, 1.15)
        fill(trees.spire(x + uniform(-2, 2), base, tall), paint)


def _mound(left, right, base, height):
    swell = noise(3)
    return [(lerp(left, right, t), base - height * max(0, sin(pi * t)) ** 0.7 * (1 + 0.35 * swell(t * 4)))
            for t in shares(max(12, round((right - left) / 5)))]


def _shore(crest, base):
    """The near edge of a mound, which bulges towards the viewer where the mound is high."""
    coves = noise(3)
    return [(x, base + (base - y) * (0.2 + 0.22 * coves(x / 45))) for x, y in crest]


def bank(left, right, base, height, ramp, grass=10):
    """A grassy mound."""
    crest = _mound(left, right, base, height)
    shore = _shore(crest, base)
    fill(polygon(crest + shore[::-1]), vertical(base - height, base, even(ramp(0.42), ramp(0.05))))
    rows, patches = max(1, round(height / grass * 2)), noise(2)
    for row in shares(rows):
        with dabs(ramp) as dab:
            for (x, y), (_, foot) in zip(crest, shore):
                patch = patches(x / 34 + row * 17)
                tall = grass * (1 + 0.8 * patch) * (0.4 + 0.6 * min(1, (foot - y) / 6))
                for _ in range(round(26 / grass) + 1):
                    dab(0.66 - 0.46 * row + 0.26 * patch + gauss(0, 0.07),
                        leaf(x + uniform(-3, 3), lerp(y + 2, foot, row) + uniform(-1.5, 1.5), gauss(-88, 17),
                             tall * uniform(0.4, 1.1), 0.11))


def drift(left, right, base, height, ramp):
    """A smooth mound of snow or sand."""
    for layer in (1, 0.66, 0.36):
        inset = (right - left) * 0.25 * (1 - layer)
        crest = _mound(left + uniform(-1, 1) * inset, right + uniform(-1, 1) * inset, base, height * layer)
        fill(polygon(crest + _shore(crest, base)[::-1]),
             vertical(base - height * layer, base + height * 0.25, even(ramp(0.95), ramp(0.6), ramp(0.2))))
        stroke(line(crest), ramp(1), 0.7, 0.6)


def stone(corners, ramp, moss=None):
    """Weathered rock inside the corners, which run clockwise: a top and a side catch the light."""
    xs, ys = zip(*corners)
    x, y = sum(xs) / len(xs), sum(ys) / len(ys)
    rx, ry = (max(xs) - min(xs)) / 2, (max(ys) - min(ys)) / 2
    light_x, light_y = toward_light(x, y)
    outline = polygon(roughened(corners, 0.06, 3))
    fill(outline, vertical(y - ry, y + ry, even(ramp(0.4), ramp(0.12))))
    with clipped(outline):
        boss = (x + light_x * rx * 0.25, y - ry * 0.25)
        inner = [between(boss, corner, uniform(0.35, 0.7)) for corner in corners]
        for i, corner in enumerate(corners):
            before = corners[i - 1]
            dx, dy = corner[0] - before[0], corner[1] - before[1]
            facing = (dy * light_x - dx * (light_y * 0.5 - 0.6)) / (abs(dx) + abs(dy) + 0.01)
            face = [between(boss, before, 1.2), between(boss, corner, 1.2), inner[i], inner[i - 1]]
            fill(polygon(roughened(face, 0.08)), ramp(0.3 + 0.55 * facing), 0.75)
        with dabs(ramp, 0.25) as dab:
            for dx, dy in (in_disc() for _ in range(round(rx * ry / 22))):
                fleck = [step(x + dx * rx, y + dy * ry, 72 * i, uniform(1, 3 + rx / 14)) for i in range(5)]
                dab(0.32 + 0.2 * dx * light_x - 0.2 * dy + gauss(0, 0.16), polygon(fleck))
        fill(outline, vertical(y, y + ry, [(0, ramp(0), 0), (1, ramp(0), 0.7)]))
    if moss:
        top = min(range(len(corners)), key=lambda i: corners[i][1])
        for neighbour in (corners[top - 1], corners[(top + 1) % len(corners)]):
            for t in (0.1, 0.4, 0.7):
                px, py = between(corners[top], neighbour, t)
                foliage.clump(px, py + 2, rx * uniform(0.2, 0.36), 2 + rx * 0.1, moss, 3.2)


def boulder(x, y, half_width, height, ramp, moss=None):
    shape = ((-1, 0), (-0.95, 0.45), (-0.55, 0.9), (0.1, 1), (0.7, 0.8), (1, 0.35), (1, 0))
    stone([(x + half_width * (dx + uniform(-0.12, 0.12)), y - height * up * uniform(0.85, 1.1)) for dx, up in shape],
          ramp, moss)


def cliff(skyline, base, size, ramp, moss=None):
    """Crags piled up to a line through the given knots."""
    crest = spline(skyline, 12)
    fill(polygon([(crest[0][0], base), *((x, min(base, y + size * 0.4)) for x, y in crest), (crest[-1][0], base)]),
         ramp(0.05))
    crags, last_x = [], -999
    for x, y in crest:
        if abs(x - last_x) > size * 0.6:
            last_x = x
            while y < base - size * 0.2:
                tall = size * uniform(0.9, 2.1)
                crags.append((min(base, y + tall), x + gauss(0, size * 0.25), min(tall, base - y)))
                y += tall * 0.62
    for foot, x, tall in sorted(crags):
        boulder(x, foot, size * uniform(0.5, 0.85), tall, ramp, moss if random() < 0.6 else None)


def dripstone(x, y, length, radius, ramp):
    """A stalactite, or with a negative length a stalagmite."""
    lumps, side = noise(3), lit_side(x)
    girths = [(t, radius * (1 - t) ** 1.3 * (1 + 0.45 * lumps(t * 7)) + 0.7) for t in shares(22)]

    def edge(across):
        return [(x + girth * across, y + length * t) for t, girth in girths]

    fill(polygon(edge(-1) + edge(1)[::-1]), ramp(0.14))
    for across in (uniform(-0.9, 0.9) for _ in range(round(radius))):
        fill(spindle(edge(across), radius * 0.05), ramp(0.25 + 0.3 * across * side), 0.6)
    fill(polygon(edge(side) + edge(side * 0.62)[::-1]),
         vertical(y, y + length, [(0, ramp(0.4), 0), (0.5, ramp(0.7)), (1, ramp(1))]))
