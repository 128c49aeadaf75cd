"""What the first-play help draws over its gems: a pointing hand, the arrow of a swap, and a burst of light."""

from kit import CREAM, INK, gilded, group, halo, linear, path, polar, shadowed, sheet, sparkle

HAND = ("M-13-26Q-13-31-8.5-31T-4-26V-11Q4-15 5-8Q12-11 13.5-4Q21-6 21.5 2V12Q21 19 16 25H-7Q-11 18-23 5"
        "Q-26 0-22-2T-13 4Z")
hand = shadowed(path(HAND, linear("#ffffff", CREAM, "#e2c9a0"), INK, 2.2),
                path("M-4-11V-2M5-8V-1M13.5-4V1", stroke=INK, line=1.5, opacity=0.7),
                gilded("M-9 24H18V31H-9Z", 2.6))
arrow = shadowed(gilded("M-30 0L-14-13V-5H14V-13L30 0L14 13V5H-14V13Z", 3.6), drop=1.5, soft=1.2)
burst = halo(0, 0, 39, "#ffe27a") + "".join(
    sparkle(*polar(reach, bearing), size)
    for bearing, reach, size in ((-25, 31, 7), (35, 33, 4), (160, 31, 6), (205, 34, 3.5)))

sheet(80, 80, [group(hand, rotate=-18), arrow, burst])
