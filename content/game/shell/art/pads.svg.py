"""A level's lily pad: in bloom while it is the current one, open when completed, small and shut while locked."""

from kit import INK, circle, group, icon, lily, lily_pad, linear, path, radial, shadowed, sheet

GOLDEN = ("#e8fa8a", "#6cc24a", "#1d6b3c")
GREY = ("#f0fbff", "#a9c6d6", "#55708f")


def afloat(pad, *shapes):
    return group(shadowed(pad, drop=2), *shapes, at=(0, 14))


def dew(x, y, radius):
    return (circle(x, y, radius, radial("#ffffff20", "#e8ffffb0"), "#0f4a35", 0.6)
            + circle(x - radius / 3, y - radius / 3, radius / 3.4, "#ffffff"))


bud = path("M0 0C-20-8-16-32 0-46C16-32 20-8 0 0ZM0 0C-6-14-2-30 8-37M0 0C2-10-2-22-11-30",
           linear("#e6dcf0", "#8d7fae"), INK, 2)
sheet(140, 140, (
    afloat(lily_pad(58, GOLDEN, notch=112), shadowed(group(lily(56), at=(0, -14))), dew(-44, 8, 3.4)),
    afloat(lily_pad(64, notch=62), shadowed(group(lily(25), at=(-42, -24), rotate=-20)), dew(47, 8, 4)),
    afloat(lily_pad(64, GREY, notch=230), shadowed(group(bud, at=(36, -10), rotate=24)),
           shadowed(group(icon("lock", 64), at=(0, -14)))),
))
