"""What was built of stone, long ago."""

from random import choice, gauss, random, uniform

from . import land
from .canvas import clipped, dabs, even, fill, glow, linear, lit_side, placed, radial, shine, stroke, vertical
from .geometry import box, lerp, line, polygon, roughened, shares, step
from .timber import FLAME


def _stain(left, top, right, bottom, ramp):
    """Pits and lichen."""
    with dabs(ramp, 0.2, 4) as dab:
        for _ in range(round((right - left) * (bottom - top) / 45)):
            x, y, size = uniform(left, right), uniform(top, bottom), uniform(0.8, 3)
            dab(random(), polygon(step(x, y, 72 * i, size * uniform(0.5, 1.2)) for i in range(5)))


def block(corners, ramp, tone):
    """A dressed stone whose first edge, the upper one, catches the light."""
    worn = roughened(corners, 0.035)
    tone += gauss(0, 0.07)
    fill(polygon(worn), linear(corners[0], corners[3], even(ramp(tone + 0.1), ramp(tone - 0.1))))
    xs, ys = zip(*corners)
    with clipped(polygon(worn)):
        _stain(min(xs), min(ys), max(xs), max(ys), ramp)
    stroke(polygon(worn), ramp(0.08), 0.8, 0.55)
    stroke(line([(x, y + 1) for x, y in worn[:5]]), ramp(tone + 0.35), 0.9, 0.7)
    if random() < 0.3:
        stroke(line(roughened([worn[2], worn[9]], 0.2)[:4]), ramp(0.1), 0.6, 0.7)


def wall(left, right, base, heights, course, ramp):
    """Its broken top runs through the given heights from left to right."""
    def height_at(x):
        return heights[min(len(heights) - 1, int((x - left) / (right - left) * len(heights)))]

    for row in range(round(max(heights) / course)):
        x, bottom = left, base - row * course
        while x < right:
            end = x + course * uniform(1, 2.1)
            end = right if end > right - course * 0.6 else end
            if row * course < height_at(end - 1):
                across = ((x + end) / 2 - left) / (right - left) - 0.5
                block([(x, bottom - course), (end, bottom - course), (end, bottom), (x, bottom)], ramp,
                      min(0.48, 0.2 + row * 0.05) + 0.3 * across * lit_side(x))
            x = end


def arch(x, base, half_span, spring, thickness, ramp, standing=1.0):
    """A pointed arch on two piers; `standing` is the share of its right half that has not fallen."""
    radius, sweep, top = half_span * 1.5, 73, base - spring
    for shift, colours in ((thickness * 0.36, ramp.dimmed(0.5)), (0, ramp)):
        for side in (-1, 1):
            inner = x + shift + side * half_span
            left = min(inner, inner + side * thickness)
            wall(left, left + thickness, base, [spring - 1], spring / 11, colours)
            angles = [sweep * t for t in shares(9)]
            for low, high in list(zip(angles, angles[1:]))[:9 if side < 0 else round(9 * standing)]:
                reach = radius + thickness * uniform(0.85, 1.05)
                corners = [step(0, 0, -angle, r) for angle, r in ((high, reach), (low, reach), (low, radius),
                                                                  (high, radius))]
                block([(inner + side * (dx - radius), top + dy) for dx, dy in corners], colours, 0.56)
            block([(left - 4, top - 3), (left + thickness + 4, top - 3), (left + thickness + 1, top + 7),
                   (left - 1, top + 7)], colours, 0.65)


def column(x, y, height, radius, ramp, lean=0, whole=False):
    side = lit_side(x)
    waterline = f"M{x - height} 0V{y}H{x - radius}q{radius} {radius * 0.4} {2 * radius} 0H{x + height}V0z"
    with clipped(waterline), placed(x, y, 1, lean):
        snapped = 0 if whole else radius
        top = [(radius * 0.88 * (2 * t - 1), -height + snapped * (t + uniform(-0.3, 0.3))) for t in shares(6)]
        shaft = polygon([(-radius, radius), *top, (radius, radius)])
        fill(shaft, linear((-radius * side, 0), (radius * side, 0), even(*map(ramp, (0.25, 0.2, 0.5, 0.9, 0.7)))))
        with clipped(shaft):
            flutes = "".join(line([(radius * across, radius), (radius * across * 0.88, -height)])
                             for across in (-0.8, -0.45, 0, 0.45, 0.8))
            stroke(flutes, ramp(0.1), radius * 0.13, 0.4)
            drums = range(round(radius * 2), height, round(radius * 2.6))
            stroke("".join(f"M{-radius} {-up}q{radius} {uniform(1, 4):.1f} {2 * radius} 0" for up in drums), ramp(0.05),
                   0.9, 0.7)
            _stain(-radius, -height, radius, 0, ramp)
            fill(shaft, vertical(-radius * 4, 0, [(0, ramp(0), 0), (1, ramp(0), 0.6)]))
        for upper, lower, rise in ((1.35, 0.95, 0), (1.55, 1.55, 0.5)) if whole else ():
            bottom = -height - rise * radius
            block([(-upper * radius, bottom - radius / 2), (upper * radius, bottom - radius / 2),
                   (lower * radius, bottom), (-lower * radius, bottom)], ramp, 0.45 + rise * 0.3)


def menhir(x, y, half_width, height, ramp, rune):
    """A standing stone with a shining spiral cut into it."""
    lean = uniform(-0.3, 0.3)
    shape = ((-0.9, 0), (-1.05, 0.35), (-0.85, 0.8), (-0.3, 1), (0.6, 0.95), (1, 0.5), (0.9, 0))
    land.stone([(x + half_width * (dx + lean * up), y - height * up * uniform(0.95, 1.05)) for dx, up in shape], ramp)
    centre = (x + half_width * lean * 0.6, y - height * 0.62)
    turn = choice((-1, 1))
    marks = line([step(*centre, turn * 900 * t, half_width * 0.52 * t) for t in shares(50)])
    for up in (0.2, 0.29, 0.38):
        middle, way = x + half_width * lean * up, choice((-1, 1))
        marks += line([(middle + half_width * 0.4 * (2 * t - 1), y - height * up + way * (-1) ** i * half_width * 0.07)
                       for i, t in enumerate(shares(4))])
    glow(*centre, half_width * 2.2, rune, 0.35, 1.5)
    stroke(marks, rune, half_width * 0.2, 0.22)
    stroke(marks, rune, half_width * 0.06)


def lintel(left, right, y, thickness, ramp):
    """A slab that lies across two standing stones."""
    shape = ((0, 0), (-0.02, 0.6), (0.12, 1), (0.55, 1.1), (0.95, 0.85), (1.02, 0.3), (0.97, -0.05))
    land.stone([(lerp(left, right, across), y - thickness * up) for across, up in shape], ramp)


def stone_lantern(x, y, scale, ramp):
    side = lit_side(x)
    shine(x, y - 58 * scale, 90 * scale, FLAME[2], 0.8)
    with placed(x, y, scale):
        carved = linear((-24 * side, 0), (24 * side, -20), even(ramp(0), ramp(0.16), ramp(0.5)))
        fill("M-17 0L-15 -7L-8 -10Q-5 -24 -8 -36L-19 -42V-47H19V-42L8 -36Q5 -24 8 -10L15 -7L17 0z", carved)
        fill(box(-13, -70, 13, -47), carved)
        fill("M-9 -50V-62Q-5 -69 -1.2 -62V-50zM1.2 -50V-62Q5 -69 9 -62V-50z", vertical(-50, -70, even(*FLAME)))
        fill("M-33 -77Q-14 -74 -5 -89Q-9 -96 0 -104Q9 -96 5 -89Q14 -74 33 -77"
             "Q30 -68 20 -68H-20Q-30 -68 -33 -77z", carved)
        stroke("M-18 -47H18M-19 -68H19", FLAME[1], 0.9, 0.7)
        stroke("M-33 -77Q-14 -74 -5 -89M5 -89Q14 -74 33 -77M-8 -10H8M-8 -36H8", ramp(0.9), 0.9, 0.8)
        fill(box(-30, -88, 30, -28), radial([(0, FLAME[1], 0.6), (0.4, FLAME[2], 0.2), (1, FLAME[2], 0)]))
