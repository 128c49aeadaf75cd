"""The two marks of a drag: gold around the cell that it starts in, and moonlight around the one that it aims at."""

from kit import GOLD_LIGHT, blur, clipped, group, linear, path, rect, sheet


def highlight(glow, metal, corner):
    """It lies over the gem, so its middle stays clear."""
    def frame(**paint):
        return rect(-37.5, -37.5, 75, 75, 13, **paint)

    corners = (group(path(corner, glow, glow, 1.8), path(corner, metal), rotate=angle) for angle in range(0, 360, 90))
    return group(
        clipped(frame(fill="#000000"), frame(stroke=glow, line=11, filter=blur(3.2))),
        frame(stroke=glow, line=4.4), frame(stroke=metal, line=2.4), *corners)


BRACKET = "M-38.5-17V-25A13.5 13.5 0 0 1-25-38.5H-17L-21-34.5Q-29-35-28.5-28.5Q-35-29-34.5-21Z"
POINTER = "M-24-24L-36.5-28.5L-33-33L-28.5-36.5Z"

sheet(80, 80, [highlight("#ffb020", linear("#ffffff", GOLD_LIGHT), BRACKET),
               highlight("#22c8ff", linear("#ffffff", "#d0f8ff"), POINTER)])
