"""The frog of the overlays, on its lily pad."""

from kit import (CREAM, INK, PETAL, circle, clipped, ellipse, group, lily, lily_pad, linear, path, picture, radial,
                 rect, shadowed, sparkle)

OUTLINE = "#0a241e"
HEAD = "M0-20C24-20 38-8 38 7C38 22 20 27 0 27C-20 27-38 22-38 7C-38-8-24-20 0-20Z"


def mirrored(shape):
    return shape + group(shape, scale=(-1, 1))


def eye(x, happy, skin):
    ball = circle(0, 0, 9.5, radial("#ffffff", "#ffffff", "#cfe3dc"), OUTLINE, 1.2)
    inwards = 1 if x < 0 else -1
    look = 0 if happy else 2.5
    pupil = (circle(inwards, look, 6, INK) + circle(inwards - 2, look - 2.2, 2.2, "#ffffff")
             + circle(inwards + 2.2, look + 2.2, 1, "#ffffff"))
    lid = "" if happy else group(rect(-14, -14, 28, 12, 0, skin[1], OUTLINE, 1.4), rotate=-18 * inwards)
    return group(ball, clipped(circle(0, 0, 9.5, "#000000"), pupil, lid), at=(x, -19))


def mouth(happy):
    if not happy:
        return path("M-13 15Q0 4 13 15", stroke=OUTLINE, line=2.4)
    grin = path("M-20 3Q0 9 20 3Q15 21 0 21Q-15 21-20 3Z", "#5a1230", OUTLINE, 1.8)
    return grin + clipped(grin, ellipse(0, 21, 10, 7, PETAL))


def frog(happy):
    skin = ("#d2f78a", "#5cc356", "#1c7a48") if happy else ("#b4e3b4", "#4fa283", "#1c5c58")
    paint = linear(*skin, start=(-14, -36), end=(10, 34), absolute=True)
    outline = mirrored(circle(19, -19, 14, OUTLINE, OUTLINE, 3.6)) + path(HEAD, OUTLINE, OUTLINE, 3.6)
    face = (circle(-19, -19, 14, paint) + circle(19, -19, 14, paint) + path(HEAD, paint)
            + clipped(path(HEAD, "#000000"), ellipse(0, 28, 32, 17, CREAM, opacity=0.5)))
    features = mirrored(ellipse(28, 6, 7, 5, radial(PETAL, PETAL + "00")) + circle(4, -3, 1.1, OUTLINE))
    toes = mirrored("".join(ellipse(x, y, 3.8, 4.6, skin[1], OUTLINE, 1.4) for x, y in ((14, 28), (26, 27), (20, 29))))
    tear = path("M27-8Q34 3 31 7Q27 11 23 7Q21 3 27-8Z", linear("#eefcff", "#5ab8ff"), "#0f2a64", 1)
    crown = group(lily(17), at=(0, -24)) + sparkle(-41, -32, 6) + sparkle(42, -22, 4.5)
    picture(104, 104,
            shadowed(group(lily_pad(47, tilt=0.36), at=(0, 26)), outline, face, features, toes,
                     eye(-19, happy, skin), eye(19, happy, skin), mouth(happy)),
            crown if happy else tear, centred=True)
