"""The sky and what is in it."""

from math import pi, sin
from random import choice, gauss, randrange, random, uniform

from .canvas import (HEIGHT, WIDTH, blurred, clipped, effect, element, even, fill, glow, group, placed, radial,
                     stroke, vertical)
from .colour import mix
from .geometry import box, in_disc, line, noise, oval, polygon, shares, spline, step


def wash(horizon, colours):
    """Colours from the top of the picture down to the horizon."""
    fill(box(-40, -200, WIDTH + 40, HEIGHT + 40), vertical(0, horizon, even(*colours.split())))


def sparkle(x, y, size, colour, opacity=1):
    glow(x, y, size * 1.3, colour, opacity * 0.7)
    fill(polygon(step(x, y, 45 * i, size * (0.13 if i % 2 else 1)) for i in range(8)), colour, opacity)


def stars(bottom, count):
    for _ in range(count):
        x, y, size = uniform(0, WIDTH), uniform(-40, bottom), 0.35 + random() ** 5 * 0.8
        colour, clarity = choice(("#ffffff", "#cfe0ff", "#ffeccf")), min(1, 1.5 * (1 - y / bottom))
        fill(oval(x, y, size, size), colour, uniform(0.35, 1) * clarity)
        if size > 1.08:
            sparkle(x, y, uniform(3, 6), colour, clarity)


def milky_way(knots, colours):
    for x, y in spline(knots, 14):
        glow(x + gauss(0, 14), y + gauss(0, 14), uniform(35, 95), choice(colours), 0.15)
        fill("".join(oval(x + gauss(0, 30), y + gauss(0, 24), 0.4, 0.4) for _ in range(16)), "#ffffff", 0.5)


def sun(x, y, radius, halo):
    glow(x, y, radius * 18, halo, 0.8, 0.6)
    glow(x, y, radius * 5, mix(halo, "#ffffff", 0.65))
    limb = mix(halo, "#ffffff", 0.8)
    fill(oval(x, y, radius, radius), radial([(0.3, "#fffef4"), (0.85, limb), (1, limb, 0)]))


def moon(x, y, radius, halo):
    glow(x, y, radius * 7, halo, 0.65)
    glow(x, y, radius * 2.5, mix(halo, "#ffffff", 0.7))
    disc = oval(x, y, radius, radius)
    fill(disc, radial([(0, "#fffae0"), (0.7, "#f4ecd8"), (1, "#d8d8e8")], 0.6, 0.4, 0.65))
    seas = ((-0.45, -0.2, 0.36), (-0.1, -0.48, 0.26), (0.3, -0.3, 0.2), (0.48, 0.05, 0.22), (-0.25, 0.3, 0.2))
    with clipped(disc):
        with blurred(radius / 45):
            for sea_x, sea_y, spread in seas:
                for dx, dy in (in_disc() for _ in range(26)):
                    size = radius * uniform(0.04, 0.13)
                    fill(oval(x + (sea_x + dx * spread) * radius, y + (sea_y + dy * spread) * radius, size, size),
                         "#8f92c0", 0.09)
        for dx, dy in (in_disc() for _ in range(26)):
            size = radius * (0.015 + random() ** 3 * 0.06)
            fill(oval(x + dx * radius, y + dy * radius, size, size),
                 radial([(0, "#a4a4c4", 0.1), (0.6, "#a4a4c4", 0.3), (0.8, "#ffffff", 0.3), (1, "#ffffff", 0)], 0.45))


def clouds(banks, light, shade, underlit=5, grain=(0.009, 0.03), opacity=1.0):
    """Banks are (x, y, half width, half height). Noise frays them, and a shifted copy of the result shades them.

    The light reaches `underlit` pixels in from below, or from above if that is negative.
    """
    def tinted(colour, mask, result):
        return element("feFlood", flood_color=colour) + element("feComposite", in2=mask, operator="in", result=result)

    cover = " ".join(f"{share * opacity:.2f}" for share in (0, 0, 0, 0.03, 0.72, 0.95, 1, 1, 1, 1, 1))
    primitives = (
        element("feTurbulence", type="fractalNoise", baseFrequency="%s %s" % grain, numOctaves=6, seed=randrange(999))
        + element("feComposite", in2="SourceAlpha", operator="arithmetic", k1=1.5, result="density")
        + element("feComponentTransfer", element("feFuncA", type="table", tableValues=cover), result="body")
        + element("feOffset", in_="density", dy=-underlit)
        + element("feComposite", in2="density", operator="arithmetic", k2=2.9, k3=-1.9, k4=0.03, result="core")
        + tinted(shade, "core", "shadow") + tinted(light, "body", "lit")
        + element("feComposite", in_="shadow", in2="lit", operator="atop"))
    with group(filter=effect(primitives, bottom=max(y + ry * 1.5 for _, y, _, ry in banks))):
        for x, y, rx, ry in banks:
            fill(oval(x, y, rx * 1.5, ry * 1.5), radial([(0, "#000000", 0.95), (1, "#000000", 0)]))


def aurora(knots, height, hem, crown):
    """A curtain of rays that rises from a winding hem."""
    swell, flicker = noise(3), noise(2)
    ray = radial([(0, hem, 0), (0.1, hem, 0.25), (0.19, mix(hem, "#ffffff", 0.5)), (0.28, hem, 0.85),
                  (0.5, mix(hem, crown, 0.35), 0.4), (0.75, crown, 0.25), (1, crown, 0)], 0.5, 1, 1)
    hemline = spline(knots, 80)
    for x, y in hemline[::22]:
        glow(x, y, height * 0.8, hem, 0.14)
    with blurred("1.6 2.5"):
        for i, (x, y) in enumerate(hemline):
            strength = min(1, 2.5 * sin(pi * i / len(hemline))) * (0.36 + 0.3 * flicker(i / 6))
            tall, y = height * (1.15 + 0.55 * swell(i / 11 + 90)), y + gauss(0, 4)
            fill(box(x - uniform(2, 5), y - tall * 0.85, x + uniform(2, 5), y + tall * 0.15), ray, strength)


def lightning(x, y, ground, colour):
    def fork(x, y, length, angle, width):
        points = [(x, y)]
        while length > 0:
            points.append(step(*points[-1], angle + uniform(-50, 50), uniform(4, 11)))
            length -= points[-1][1] - points[-2][1] + 0.2
            if width > 0.6 and random() < 0.2:
                fork(*points[-1], length * 0.4, angle + choice((-35, 35)), width * 0.45)
        stroke(line(points), colour, width * 4, 0.18)
        stroke(line(points), "#ffffff", width)

    glow(x, y, 260, colour, 0.75, 0.5)
    glow(x, (y + ground) / 2, 110, colour, 0.4, 1.5)
    fork(x, y, ground - y, 90, 1.7)


def birds(x, y, spread, count, colour, size=1.0):
    for t in shares(count - 1):
        dx, dy = 2 * t - 1, uniform(-1, 1)
        lift = uniform(-7, 2)
        with placed(x + dx * spread, y + (dy * 0.25 - dx * 0.2) * spread, size * uniform(0.5, 1), uniform(-20, 15)):
            fill(f"M0 0Q-4 -6 -11 {lift:.1f}Q-5 -3 -1 2L0 3.2L1.4 2Q5 -3 11 {lift:.1f}Q4 -6 0 0z", colour)


def halo(x, y, radius):
    """The ring and the two mock suns that ice in the air makes round a low sun."""
    ring = [(0.78, "#ffc8a0", 0), (0.83, "#ffe0c0", 0.4), (0.87, "#ffffff", 0.35), (1, "#c0e0ff", 0)]
    fill(oval(x, y, radius / 0.84, radius / 0.84), radial(ring))
    glow(x, y, radius * 2, "#ffffff", 0.5, 0.04)
    for side in (-1, 1):
        glow(x + side * radius, y, 18, "#fff8e8", 0.9, 1.9)
