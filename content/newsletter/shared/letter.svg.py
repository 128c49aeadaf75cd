"""A sealed letter afloat on a lily pad."""

from kit import (CREAM, GLOW, INK, PETAL, PETAL_DARK, cattail, circle, ellipse, gold, group, halo, lily, lily_pad, linear,
                 path, picture, radial, rect, shadowed, sparkle, sprig)

CREASE = "#8a5a2b"


def envelope():
    seal = (circle(0, 0, 21, radial(PETAL, PETAL_DARK, "#6d1650", centre=(0.35, 0.3), radius=0.8), INK, 2)
            + circle(0, 0, 16.5, stroke=gold(), line=1.6) + group(lily(13), at=(0, 5)))
    return shadowed(
        rect(-84, -55, 168, 110, 8, linear("#f3dfae", "#dcb877"), INK, 3),
        path("M-81 52L-12-4H12L81 52Z", linear("#fbedc6", "#e9cb8f"), CREASE, 1.4),
        shadowed(path("M-81-52H81L8 13Q0 19-8 13Z", linear("#ffffff", CREAM, "#f5e0ae"), CREASE, 1.4), opacity=0.35),
        rect(-81, -52, 162, 104, 6, stroke=gold(), line=2.6),
        shadowed(group(seal, at=(0, 12)), drop=1.5, soft=1.2),
        drop=4, soft=3)


ripples = (ellipse(0, 76, radius, radius * 0.36, stroke="#7fd8d0", line=1.6, opacity=opacity)
           for radius, opacity in ((118, 0.4), (132, 0.22), (145, 0.1)))
fireflies = (halo(x, y, 13, GLOW) + circle(x, y, 2, "#ffffff") for x, y in ((-116, -70), (58, -112), (126, 6)))
picture(300, 280,
        halo(0, -8, 132, "#ffd76a", 0.6), *ripples,
        group(cattail(150, -14), at=(-92, 66)), group(cattail(112, -26), at=(-98, 70)),
        group(sprig(128, 6), at=(78, 64), rotate=6),
        group(lily_pad(106, tilt=0.38), at=(0, 68)),
        group(envelope(), at=(-2, 2), rotate=-8),
        shadowed(group(lily(42), at=(72, 88))), *fireflies,
        sparkle(-52, -88, 10), sparkle(20, -92, 6), sparkle(-128, 22, 6),
        centred=True)
