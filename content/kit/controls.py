"""The pictures of the control family. Each leaves a margin of 6 for its shadow."""

from .flora import leaf
from .materials import plaque, rim, wood
from .palette import DEEP, INK, NIGHT
from .svg import blur, circle, clipped, group, linear, path, picture, radial, rect, shadowed


def button(tones, grain=1.0):
    picture(240, 72, plaque(6, 5, 228, 60, 22, tones, grain))


def round_button(tones):
    picture(68, 68, plaque(6, 5, 56, 56, 28, tones))


def _corner():
    """Two leaves and a set jewel, for the top-left corner."""
    leaves = (group(leaf(27), rotate=angle) for angle in (92, 178))
    return shadowed(*leaves, circle(0, 0, 9, linear("#fff3b8", "#a8661a"), INK, 1.4),
                    circle(0, 0, 5.6, radial("#ffd9ee", "#ff6fb5", "#8f1f66", centre=(0.35, 0.3), radius=0.75), INK,
                           0.8),
                    drop=1.2, soft=1)


def framed_panel(width, height):
    """A dark pane in a wooden frame, from the origin. For a picture that cannot stretch the nine-slice."""
    margin, frame = 6, 15
    start = margin + frame
    outer, inner = ((width - 2 * inset, height - 2 * inset) for inset in (margin, start))

    def grown(corner, size, by):
        return corner - by, corner - by, size[0] + 2 * by, size[1] + 2 * by

    def boards(size):
        return wood(margin, margin, *size, 24, ("#74482b", "#5a3421", "#4d2c1d"), grain=1.7)

    pane = rect(start, start, *inner, 12, linear(DEEP, NIGHT))
    ring = path(f"M0 0H{width}V{height}H0ZM{start + 2} {start + 2}v{inner[1] - 4}h{inner[0] - 4}v{4 - inner[1]}Z",
                "#000000", clip_rule="evenodd")
    body = rect(margin, margin, *outer, 24, "#000000")
    # The uprights are the same board turned, so that the grain of every side runs the way it is stretched.
    mitres = path(f"M0 0l48 48V{height - 48}l-48 48ZM{width} 0l-48 48V{height - 48}l48 48Z", "#000000")
    uprights = clipped(mitres, group(boards(outer[::-1]), rotate=90, scale=(1, -1)))
    corners = (group(_corner(), at=(x, y), scale=(1 if x < width / 2 else -1, 1 if y < height / 2 else -1))
               for x in (18, width - 18) for y in (18, height - 18))
    return "".join((
        clipped(ring, shadowed(body, drop=1.5, soft=1.8, opacity=0.8), boards(outer), uprights), pane,
        clipped(pane, rect(start, start + 1, *inner, 12, stroke="#000000", line=10, opacity=0.6, filter=blur(4))),
        rect(*grown(margin, outer, -2), 22, stroke=linear("#f0b878b0", "#00000070"), line=2),
        rect(margin, margin, *outer, 24, stroke=INK, line=1.8),
        rim(*grown(start, inner, 4), 12, 3), *corners))


def panel():
    picture(192, 192, framed_panel(192, 192))
