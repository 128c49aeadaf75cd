"""The sixteen medals' emblems, each within a radius of about 40 around the origin."""

from kit import (CREAM, GLOW, INK, LEAF, LEAF_DARK, LEAF_LIGHT, circle, ellipse, gilded, gold, gold_star, group, halo,
                 leaf, lily, lily_pad, linear, path, radial, rect, sparkle)

_WING = linear("#ffffffe8", "#a8e6ffc0")
_TIMBER = linear("#d9995a", "#7d4a2e")


def _both_sides(*shapes):
    return "".join(shapes) + group(*shapes, scale=(-1, 1))


def _outlined(d, colour, line):
    return path(d, stroke=INK, line=line + 3) + path(d, stroke=colour, line=line)


def _eye(x, y, radius, iris):
    return (circle(x, y, radius, iris, INK, 1.4) + circle(x, y, radius * 0.56, INK)
            + circle(x - radius * 0.25, y - radius * 0.3, radius * 0.22, "#ffffff"))


def sprout():
    return (path("M-24 30Q0 8 24 30Q0 38-24 30Z", linear("#8a5a36", "#3f2418"), INK, 1.6)
            + _outlined("M0 24Q-4 8 1-4", LEAF_LIGHT, 3.5)
            + group(leaf(42), at=(0, -2), rotate=42) + group(leaf(34), at=(-1, 4), rotate=-58) + sparkle(-14, -26, 7))


def frog():
    skin = linear(LEAF_LIGHT, LEAF)
    return (group(lily_pad(35, ("#6cc9a0", "#2b8a6a", LEAF_DARK), tilt=0.36), at=(0, 22))
            + _both_sides(ellipse(20, 14, 9, 11, skin, INK, 1.6)) + ellipse(0, 10, 18, 16, skin, INK, 1.6)
            + ellipse(0, 14, 10, 11, "#f4f7c0") + _both_sides(_outlined("M12 12L11 25M6 27L11 25L17 27", "#7fce5c", 3))
            + _both_sides(circle(13, -22, 10, skin, INK, 1.6)) + ellipse(0, -9, 25, 15, skin, INK, 1.6)
            + _eye(-13, -22, 7, CREAM) + _eye(13, -22, 7, CREAM) + path("M-14-7Q0 4 14-7", stroke=INK, line=1.8))


def firefly():
    return group(
        halo(0, 16, 36, "#fff27a"), ellipse(0, 15, 11, 17, radial("#ffffff", "#fff27a", "#f5b92e"), INK, 1.6),
        path("M-10 9Q0 14 10 9M-10 18Q0 23 10 18", stroke="#c98a1a", line=1.2),
        _both_sides(path("M3-10C20-18 38-4 34 8C26 14 10 4 3-10Z", _WING, INK, 1.4),
                    _outlined("M3-25Q6-35 15-34", CREAM, 1.2)),
        ellipse(0, -7, 9, 10, linear("#e8663c", "#7d2a1e"), INK, 1.6), circle(0, -20, 7, "#4a3358", INK, 1.6),
        _both_sides(circle(3, -21, 1.8, "#ffffff")), rotate=20)


def hut():
    return (_outlined("M-17 10V30M17 10V30M-17 24L17 13", "#b57a45", 3)
            + _outlined("M-30 28q7.5-5 15 0t15 0t15 0t15 0", "#9fe8f0", 2.2)
            + rect(-20, -12, 40, 22, 1, _TIMBER, INK, 1.6) + rect(-27, 8, 54, 5, 2, _TIMBER, INK, 1.4)
            + rect(-14, -5, 10, 13, 2, "#3a1f18") + halo(9, -1, 14, GLOW) + rect(4, -5, 10, 9, 2, GLOW, INK, 1.2)
            + path("M0-36Q12-18 31-9Q0-4-31-9Q-12-18 0-36Z", linear("#ffe9a0", "#c9902f"), INK, 1.6)
            + path("M-3-26L-14-10M0-24V-9M3-26L14-10", stroke="#8a5a1a", line=1))


def snowflake():
    arm = "M0 0V-35M0-14L-9-21M0-14L9-21M0-24L-6-30M0-24L6-30"
    return ("".join(group(path(arm, stroke=colour, line=line), rotate=angle)
                    for colour, line in ((INK, 6.5), ("#eafcff", 3.6)) for angle in range(0, 360, 60))
            + circle(0, 0, 7, radial("#ffffff", "#7fd4f5"), INK, 1.4))


def bloom():
    return halo(0, -6, 44, "#ffe9f5") + group(lily_pad(33, tilt=0.34), at=(0, 19)) + group(lily(42), at=(0, 16))


def stars(*places):
    return "".join(halo(x, y, radius * 1.6, GLOW, 0.7) + group(gold_star(radius), at=(x, y)) for x, y, radius in places)


def snail():
    return (_outlined("M24-6L20-22M29-6L33-20", "#f4e2b0", 2) + circle(20, -23, 2.8, CREAM, INK, 1.2)
            + circle(33, -21, 2.8, CREAM, INK, 1.2)
            + path("M-36 24Q-20 12 10 12Q18 10 18-2C18-13 34-13 34-1C34 14 28 25 12 25Z",
                   linear("#fff0c4", "#d1a66a"), INK, 1.6)
            + circle(-7, -3, 23, radial("#ffc37a", "#e0703c", "#8f3328", centre=(0.35, 0.3), radius=0.8), INK, 1.6)
            + path("M-6-2a3.5 3.5 0 1 0-5-4a8 8 0 1 0 13-3a14 14 0 1 0-4 23", stroke="#5a1c18", line=2)
            + circle(28, -2, 1.7, INK))


def dragonfly():
    return group(
        _both_sides(path("M2-12C14-28 38-28 38-19C36-11 16-9 2-12Z", _WING, INK, 1.4),
                    path("M2-7C16-9 35-4 33 4C28 10 12 4 2-7Z", _WING, INK, 1.4),
                    path("M5-13L32-21M5-6L28 2", stroke="#5aa9d0", line=0.8)),
        path("M-3.5-4L-2 35Q0 39 2 35L3.5-4Z", linear("#5ff0e0", "#2a7de0"), INK, 1.4),
        path("M-3 6H3M-3 14H3M-2 22H2M-2 29H2", stroke=INK, line=1),
        ellipse(0, -10, 5.5, 9, "#4fe0c8", INK, 1.4), _both_sides(circle(3.5, -22, 4.4, "#ffd84f", INK, 1.3)),
        rotate=-24)


def bolt():
    return (halo(0, 0, 44, GLOW) + gilded("M12-36L-21 5H-3L-11 36L22-9H4Z", outline=4)
            + sparkle(-22, -18, 8) + sparkle(22, 18, 7))


def four_winds():
    def point(length, angle, light, dark):
        return group(path(f"M0 0L-9-9L0-{length}L9-9Z", light, INK, 1.6), path(f"M0 0V-{length}L9-9Z", dark, INK, 0.6),
                     rotate=angle)

    colours = (("#ff9aa2", "#e0344e"), ("#a8f08c", "#2f9e4f"), ("#9fd8ff", "#2f74e0"), ("#ffe98a", "#f0a020"))
    return (circle(0, 0, 24, stroke=INK, line=6) + circle(0, 0, 24, stroke=gold(), line=3)
            + "".join(point(39, 90 * index, *pair) for index, pair in enumerate(colours))
            + circle(0, 0, 5, CREAM, INK, 1.4))


def chain():
    def ring(x):
        return "".join(rect(x - 16, -10, 32, 20, 10, stroke=paint, line=line)
                       for paint, line in ((INK, 9), (gold(), 5.6)))

    return (halo(0, 0, 42, "#ffb070") + group(ring(-20), ring(20), _outlined("M-12 0H12", CREAM, 6), rotate=-40)
            + sparkle(-19, -21, 10) + sparkle(19, 22, 10))


def owl():
    feathers = linear("#c98f55", "#6b3f26")
    return (path("M-27-32Q-16-24 0-25Q16-24 27-32Q30-22 27-14C36 14 20 35 0 35C-20 35-36 14-27-14Q-30-22-27-32Z",
                 feathers, INK, 1.6)
            + ellipse(0, 19, 15, 14, "#f1d9a8")
            + path("M-9 17l3 3l3-3M3 17l3 3l3-3M-3 25l3 3l3-3", stroke="#8a5a36", line=1.4)
            + _both_sides(circle(12, -7, 14, CREAM, "#5a3421", 1.2)) + _eye(-12, -7, 9, "#ffb82e")
            + _eye(12, -7, 9, "#ffb82e")
            + path("M-4.5 1Q0-3 4.5 1L0 11Z", "#f59a23", INK, 1.3))


def crown():
    tips = ((-31, -14), (0, -27), (31, -14))
    return (gilded("M-24 17L-31-14L-14 0L0-27L14 0L31-14L24 17Z") + rect(-26, 16, 52, 9, 3, gold(), INK, 1.6)
            + "".join(circle(x, y, 4.4, radial("#ffffff", "#d9c8f0"), INK, 1.3) for x, y in tips)
            + path("M0-5L6 4L0 13L-6 4Z", "#3fd8c8", INK, 1.2) + _both_sides(circle(16, 9, 3.2, "#ff4f7a", INK, 1.1)))


EMBLEMS = [
    sprout(), frog(), firefly(), hut(),
    snowflake(), bloom(), stars((0, 2, 30)), stars((-15, -9, 20), (15, 13, 20)),
    stars((0, -17, 18), (-19, 14, 17), (19, 14, 17)), snail(), dragonfly(), bolt(),
    four_winds(), chain(), owl(), crown(),
]
