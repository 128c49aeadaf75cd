"""What the marsh folk have built of wood."""

from math import pi, sin
from random import gauss, random, uniform

from . import trees
from .canvas import clipped, dabs, even, fill, linear, lit_side, placed, radial, shine, stroke, vertical
from .geometry import between, box, leaf, lerp, line, oval, polygon, shares, spindle, spline

FLAME = ("#fffbe0", "#ffd670", "#f08a2c")


def post(x, y, height, radius, ramp, lean=0):
    trees.limb([(x, y, radius), (x + lean / 2, y - height / 2, radius), (x + lean, y - height, radius * 0.92)], ramp)
    fill(oval(x + lean, y - height, radius * 0.92, radius * 0.35), ramp(0.7))


def rope(start, end, sag, ramp, width=1.6):
    curve = [(x, y + sag * sin(pi * t)) for t in shares(12) for x, y in [between(start, end, t)]]
    stroke(line(curve), ramp(0.2), width)
    stroke(line([(x, y - width * 0.3) for x, y in curve]), ramp(0.8), width * 0.35)


def net(start, end, drop, ramp):
    """Hung out to dry between two points."""
    def knot(across, down):
        x, y = between(start, end, across)
        return x, y + drop * (down * 0.7 + (0.25 + 0.35 * down) * sin(pi * across))

    weft = "".join(line([knot(across, down) for across in shares(12)]) for down in shares(7))
    warp = "".join(line([knot(across, 0), knot(across, 1)]) for across in shares(12))
    stroke(weft + warp, ramp(0.1), 0.55)
    rope(start, end, drop * 0.25, ramp)
    fill("".join(oval(*knot(across, 1), 2, 1.6) for across in shares(4)), ramp(0.8))


def planks(first, last, count, ramp, tone=0.45):
    """Boards that fill the space between two edges, each edge a pair of points."""
    def edge(share):
        return between(first[0], last[0], share), between(first[1], last[1], share)

    fill(polygon([*first, *last[::-1]]), ramp(0))
    for i in range(count):
        (a, b), (c, d) = edge((i + 0.02) / count), edge((i + 0.88) / count)
        shade = tone + gauss(0, 0.08)
        fill(polygon([between(a, b, uniform(-0.025, 0.01)), between(a, b, uniform(0.99, 1.025)), d, c]),
             linear(a, b, even(ramp(shade + uniform(-0.08, 0.08)), ramp(shade))))
        for _ in range(7):
            start, end = edge((i + uniform(0.1, 0.8)) / count)
            grain = [between(start, end, share) for share in sorted((random(), random()))]
            stroke(line(grain), ramp(shade + uniform(-0.25, 0.25)), 0.6, 0.6)


def lantern(x, y, size, ramp):
    """Hangs from the given point."""
    shine(x, y + size, size * 6, FLAME[2], 0.7)
    shine(x, y + size, size * 2.6, FLAME[1], 0.9)
    with placed(x, y, size / 20):
        glass = "M-8 13H8L6 32H-6z"
        fill(glass, radial(even(*FLAME), 0.5, 0.55, 0.7))
        stroke(glass + "M-3 13L-2.3 32M3 13L2.3 32M0 0V6", ramp(0.12), 1.1)
        fill("M-11 14Q-4 10 -2 5H2Q4 10 11 14zM-7.5 31H7.5L4 35H-4z", ramp(0.1))


def lamp_post(x, y, height, ramp, way=1):
    post(x, y, height, height * 0.022, ramp)
    top, hook = y - height * 0.94, x + way * height * 0.2
    stroke(line([(x, top), (hook + way * height * 0.03, top - height * 0.015)]), ramp(0.15), height * 0.02)
    stroke(line([(x, top + height * 0.12), (lerp(x, hook, 0.6), top)]), ramp(0.15), height * 0.012)
    lantern(hook, top, height * 0.115, ramp)


def boat(x, y, scale, ramp, paint):
    """A clinker-built rowing boat with its bow to the right."""
    near_rim = spline([(-96, -25), (-50, -17), (10, -17), (66, -27), (104, -48)])
    far_rim = spline([(-84, -40), (-44, -41), (10, -41), (62, -43), (104, -48)])
    keel = spline([(-90, -2), (-48, 5), (10, 6), (56, 3), (84, -3)])

    def strake(share):
        return [between(top, bottom, share) for top, bottom in zip(near_rim, keel)]

    with placed(x, y, scale):
        inside = polygon(near_rim + far_rim[::-1])
        fill(inside, vertical(-44, -17, even(ramp(0.5), ramp(0.08))))
        with clipped(inside):
            stroke("".join(line([(px, py), (px - 3, py + 26)]) for px, py in far_rim[::3]), ramp(0.12), 1.6)
            for left in (-86, -34, 30):
                fill(polygon([(left + 6, -35), (left + 22, -35), (left + 10, -15), (left - 8, -15)]), ramp(0.7))
        stroke(line(near_rim[:1] + far_rim), ramp(0.9), 2.4)
        for i in reversed(range(4)):
            colours = paint if i == 0 else ramp
            fill(polygon(strake(i / 4) + strake((i + 1) / 4)[::-1]),
                 linear((-96, 0), (104, 0), even(*(colours(tone - i * 0.06) for tone in (0.25, 0.38, 0.62)))))
            stroke(line(strake((i + 1) / 4)), ramp(0.02), 1)
            for start in (round(uniform(0, 22)) for _ in range(7)):
                fill(spindle(strake((i + uniform(0.2, 0.8)) / 4)[start:start + 9], 0.4), colours(random()), 0.4)
        stroke(line(near_rim), ramp(0.85), 2.6)
        stroke("M84 -3Q98 -24 106 -55", ramp(0.45), 3.6)
        stroke("M4 -44L-58 -2", ramp(0.75), 2.6)
        fill("M-52 -9L-78 6L-72 10L-49 -5z", ramp(0.7))


def footbridge(left, right, y, rise, ramp):
    def deck(lift, shift=0):
        return [(lerp(left, right, t) + shift, y - 12 - rise * 4 * t * (1 - t) - lift) for t in shares(40)]

    def railing(lift, shift, colours):
        for height, width in ((12, 2), (21, 2), (31, 4.2)):
            stroke(line(deck(lift + height, shift)), colours(0.35), width)
            stroke(line(deck(lift + height + width * 0.35, shift)), colours(0.9), width * 0.3)
        for px, py in deck(lift, shift)[::5]:
            fill(box(px - 2.6, py - 37, px + 2.6, py + 4),
                 linear((px - 3, 0), (px + 3, 0), even(colours(0.2), colours(0.75))))
            fill(leaf(px, py - 36, -90, 10, 0.75), "#e8b850")

    shaded = ramp.dimmed(0.55)
    for px, py in (deck(0)[7], deck(0)[33]):
        post(px + 14, y - 5, y - py - 8, 3.4, ramp.dimmed(0.3))
        post(px, y, y - py - 4, 4.2, shaded)
    railing(5, 13, shaded)
    fill(polygon(deck(0) + deck(-19, 8)[::-1]), ramp(0.02))
    fill(polygon(deck(0) + deck(-12)[::-1]), vertical(y - rise - 12, y, even(ramp(0.55), ramp(0.28))))
    stroke("".join(line([(px, py - 2), (px + 1.5, py - 2)]) for px, py in deck(0)), ramp(0.85), 3.6)
    railing(0, 0, ramp)


def boardwalk(lake, knots, lamps, ramp, haze):
    """A walk on piles through (x, y) knots from far to near, with a lamp on each of the bays numbered in `lamps`."""
    route = spline(knots, 3)
    for i, ((far_x, far_y), (x, y)) in enumerate(zip(route, route[1:])):
        far, near = lake.nearness(far_y), lake.nearness(y)
        wood = ramp.hazed(haze, max(0, 0.8 - 1.9 * near))
        with lake.standing(y + 26 * near):
            far_edge = (far_x - 128 * far, far_y), (far_x + 128 * far, far_y)
            edge = (x - 128 * near, y), (x + 128 * near, y)
            fill(polygon([(px + 3 * near, py + 9 * near) for px, py in (*far_edge, *edge[::-1])]), wood(0.05))
            planks(far_edge, edge, 3, wood, 0.72 - 0.3 * near)
            if i % 2:
                before_x, before_y = route[i - 1]
                before = lake.nearness(before_y)
                for side in (-1, 1):
                    rope((before_x + side * 130 * before, before_y - 56 * before),
                         (x + side * 130 * near, y - 56 * near), 16 * near, wood, 0.4 + 3 * near)
                    post(x + side * 132 * near, y + 26 * near, 96 * near, 8.5 * near, wood, uniform(-5, 5) * near)
            if i in lamps:
                lamp_post(x - 136 * near, y + 26 * near, 370 * near, wood)


def window(x, y, width, height, ramp):
    shine(x, y, width * 2.6, FLAME[2], 0.5)
    pane = box(x - width / 2, y - height / 2, x + width / 2, y + height / 2)
    fill(pane, radial(even(*FLAME), 0.5, 0.65, 0.75))
    stroke(pane, ramp(0.08), width * 0.13)
    stroke(f"M{x} {y - height / 2}v{height}M{x - width / 2} {y}h{width}", ramp(0.1), width * 0.07)


def thatch(ridge, eaves, ramp):
    """Courses of straw between two lines, each a pair of points."""
    fill(polygon([*ridge, *eaves[::-1]]), ramp(0.1))
    for course in reversed(shares(5)[:-1]):
        with dabs(ramp) as dab:
            for _ in range(round(abs(eaves[1][0] - eaves[0][0]) * 2.2)):
                across, start = random(), course + uniform(0, 0.06)
                top, bottom = between(*ridge, across), between(*eaves, across + gauss(0, 0.015))
                straw = [between(top, bottom, start + t * uniform(0.2, 0.28)) for t in shares(2)]
                dab(0.5 - 0.3 * course + 0.3 * (across - 0.5) * lit_side(top[0]) + gauss(0, 0.12), spindle(straw, 0.9))


def stilt_hut(x, y, wood, straw):
    """Its floor stands 70 above the water."""
    with placed(x, y):
        for px in (-66, -14, 44, 100):
            post(px + 9, -8, 62, 3, wood.dimmed(0.3))
        stroke("M-80 -62L-26 -12M-80 -12L-26 -62M32 -62L92 -14", wood(0.14), 3)
        for px in (-82, -26, 32, 94):
            post(px, 0, 70, 4.2, wood, uniform(-3, 3))
        planks(((-30, -246), (-31, -180)), ((-14, -246), (-13, -180)), 2, wood, 0.25)
        fill(box(-34, -250, -10, -244), wood(0.15))
        planks(((-80, -74), (-84, -152)), ((8, -74), (8, -152)), 10, wood, 0.26)
        with clipped(polygon([(8, -74), (8, -150), (42, -208), (78, -146), (74, -74)])):
            planks(((8, -74), (8, -210)), ((80, -74), (80, -210)), 8, wood, 0.44)
        window(-56, -112, 20, 24, wood)
        window(-18, -112, 20, 24, wood)
        window(42, -164, 12, 14, wood)
        shine(42, -96, 56, FLAME[2], 0.5)
        door = "M28 -74V-118Q42 -136 56 -118V-74z"
        fill(door, radial(even(*FLAME), 0.5, 0.7, 0.8))
        stroke(door, wood(0.08), 3)
        fill("M28 -74V-118Q32 -124 38 -126V-70z", wood(0.3))
        thatch(((40, -218), (46, -218)), ((76, -138), (98, -140)), straw)
        thatch(((-58, -208), (44, -220)), ((-106, -138), (6, -136)), straw)
        stroke("M-62 -208Q-10 -210 46 -220M36 -232L52 -208M54 -232L36 -208", wood(0.2), 3.4)
        planks(((-96, -75), (-97, -66)), ((118, -75), (119, -66)), 24, wood, 0.42)
        for px in (-94, -62, -30, 2, 86, 115):
            post(px, -74, 24, 1.6, wood)
        stroke("M-96 -94L4 -95M84 -95L117 -94", wood(0.35), 2.2)
        rungs = "".join(f"M{54 + 14 * t:.1f} {-66 + 68 * t:.1f}h17" for t in shares(7)[1:-1])
        stroke("M53 -72L68 3M70 -72L85 3" + rungs, wood(0.42), 2.2)
        stroke("M80 -150L122 -146", wood(0.15), 2.2)
        lantern(116, -146, 15, wood)


def windmill(x, y, scale, wood, wall):
    with placed(x, y, scale):
        tower = "M-50 0Q-34 -70 -27 -150H27Q34 -70 50 0z"
        fill(tower, linear((-45, 0), (45, 0), even(wall(0.05), wall(0.18), wall(0.36), wall(0.85))))
        with clipped(tower), dabs(wall, 0.45) as dab:
            for row in range(30):
                for left in range(-52 + row % 2 * 5, 52, 10):
                    top = -row * 5 - 4 - left * left / 700
                    dab(0.28 + left / 150 + gauss(0, 0.13), box(left, top, left + 9, top + 4))
        window(4, -100, 10, 15, wood)
        window(-10, -26, 13, 20, wood)
        stroke("M-56 -58H56M-56 -70H56M-52 -58L-42 -38M52 -58L42 -38", wood(0.2), 2.6)
        stroke("".join(f"M{px} -58v-12" for px in range(-56, 57, 8)), wood(0.3), 1.2)
        fill("M-34 -147Q-32 -178 0 -190Q32 -178 34 -147Q0 -142 -34 -147z",
             linear((-34, 0), (34, -14), even(wood(0.05), wood(0.2), wood(0.7))))
        stroke("".join(f"M0 -190Q{px} -176 {px} -146" for px in range(-28, 29, 8)), wood(0.05), 0.7, 0.6)
        for angle in (-56, 34, 124, 214):
            with placed(8, -162, 1, angle):
                fill(polygon([(30, 2), (132, 2), (uniform(100, 132), 17), (uniform(70, 96), 22), (30, 20)]), wall(0.75),
                     0.65)
                lattice = "".join(f"M{px} -5V25" for px in range(30, 135, 8)) + "M30 25H134M30 13H134M30 -5H134"
                stroke(lattice, wood(0.14), 1.1)
                stroke("M0 0H138", wood(0.08), 3.6)
        fill(oval(8, -162, 6, 6), wood(0.45))
