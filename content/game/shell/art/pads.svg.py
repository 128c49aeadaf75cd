"""A level's lily pad: in bloom while it is the current one, open when completed, small and shut while locked."""

from kit import INK, circle, ellipse, group, icon, lily, lily_pad, linear, path, radial, shadowed, sheet

GOLDEN = ("#e8fa8a", "#6cc24a", "#1d6b3c")
GREY = ("#f0fbff", "#a9c6d6", "#55708f")


def afloat(radius, *shapes):
    water = (ellipse(0, 6, 73, 51, radial("#04141ec0", "#04141e90", "#04141e00"))
             + ellipse(0, 6, radius + 7, radius * 0.66 + 7, stroke="#c8fbff", line=1.6, opacity=0.6))
    return group(water, *shapes, at=(0, 14))


def dew(x, y, radius):
    return (circle(x, y, radius, radial("#ffffff20", "#e8ffffb0"), "#0f4a35", 0.6)
            + circle(x - radius / 3, y - radius / 3, radius / 3.4, "#ffffff"))


bud = path("M0 0C-20-8-16-32 0-46C16-32 20-8 0 0ZM0 0C-6-14-2-30 8-37M0 0C2-10-2-22-11-30",
           linear("#e6dcf0", "#8d7fae"), INK, 2)
sheet(150, 150, (
    afloat(58, lily_pad(58, GOLDEN, notch=112), shadowed(group(lily(56), at=(0, -14))), dew(-44, 8, 3.4)),
    afloat(64, lily_pad(64, notch=62), shadowed(group(lily(25), at=(-42, -24), rotate=-20)), dew(47, 8, 4)),
    afloat(64, lily_pad(64, GREY, notch=230), shadowed(group(bud, at=(36, -10), rotate=24)),
           shadowed(group(icon("lock", 64), at=(0, -14)))),
))
