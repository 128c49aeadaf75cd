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


def panel():
    size, margin, frame = 192, 6, 15
    outer, inner = size - 2 * margin, size - 2 * (margin + frame)
    start = margin + frame
    pane = rect(start, start, inner, inner, 12, linear(DEEP, NIGHT))
    ring = path(f"M0 0H{size}V{size}H0ZM{start + 2} {start + 2}v{inner - 4}h{inner - 4}v{4 - inner}Z", "#000000",
                clip_rule="evenodd")
    body = rect(margin, margin, outer, outer, 24, "#000000")
    # The uprights are the same board turned, so that the grain of every side runs the way it is stretched.
    rails = wood(margin, margin, outer, outer, 24, ("#74482b", "#5a3421", "#4d2c1d"), grain=1.7)
    uprights = clipped(path(f"M0 0L{size} {size}V0L0 {size}Z", "#000000"), group(rails, rotate=90, scale=(1, -1)))
    board = rails + uprights
    corners = (group(_corner(), at=(x, y), scale=(1 if x < size / 2 else -1, 1 if y < size / 2 else -1))
               for x in (18, size - 18) for y in (18, size - 18))
    picture(size, size,
            clipped(ring, shadowed(body, drop=1.5, soft=1.8, opacity=0.8), board), pane,
            clipped(pane, rect(start, start + 1, inner, inner, 12, stroke="#000000", line=10, opacity=0.6,
                               filter=blur(4))),
            rect(margin + 2, margin + 2, outer - 4, outer - 4, 22, stroke=linear("#f0b878b0", "#00000070"), line=2),
            rect(margin, margin, outer, outer, 24, stroke=INK, line=1.8),
            rim(start - 4, start - 4, inner + 8, inner + 8, 12, 3), *corners)
