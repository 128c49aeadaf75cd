"""Gold, carved wood and jade, all lit from the top left."""

import random

from .palette import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK
from .svg import blur, circle, clipped, group, linear, path, polar, polygon, rect, shadowed, star_outline

# A face's colours from top to bottom, at rest and under the pointer.
WALNUT = (("#8a4a24", "#5e2f18", "#3f1d12"), ("#c0742f", "#8c4a1f", "#602f17"))
JADE = (("#6fdc78", "#23994f", "#0e6242"), ("#a6f58c", "#3dbd5c", "#178250"))


def gold():
    return linear((0, GOLD_LIGHT), (0.3, GOLD), (0.62, "#c98527"), (0.85, "#e8b04a"), (1, GOLD_DARK))


def gilded(d, outline=3):
    """A path as a piece of gold with a dark outline and a bright upper edge."""
    shape = path(d, "#000000", clip_rule="evenodd")
    return (path(d, INK, INK, outline, fill_rule="evenodd")
            + path(d, linear(CREAM, "#ffdd7a", "#e39d2f"), fill_rule="evenodd")
            + clipped(shape, group(path(d, "none", "#8a4a10", 1.6, opacity=0.55), at=(-0.4, -0.8))))


def rim(x, y, width, height, radius, thickness=4):
    """A gold band just inside a rounded box."""
    def band(inset, paint, line, **attributes):
        return rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset, max(radius - inset, 0),
                    stroke=paint, line=line, **attributes)

    middle = thickness / 2 + 1
    return (band(middle, INK, thickness + 2.4) + band(middle, gold(), thickness)
            + band(middle - thickness / 4, linear("#ffffffe0", "#ffffff30", "#ffffff00"), thickness / 4))


def wood(x, y, width, height, radius, tones=WALNUT[0], grain=1.0):
    """A rounded board. Its grain runs level, so that a nine-slice can stretch it."""
    chance = random.Random(7)
    lines = []
    for _ in range(int(height / 1.6)):
        level, wave = y + chance.uniform(0, height), chance.uniform(-3.5, 3.5)
        left = x + chance.uniform(-0.4, 0.5) * width
        span = chance.uniform(0.2, 0.5) * width
        lines.append(path(f"M{left:.1f} {level:.1f}q{span / 2:.1f} {wave:.1f} {span:.1f} 0t{span:.1f} 0",
                          stroke=chance.choice(["#1c0c08", "#1c0c08", "#e8b078"]), line=chance.uniform(0.4, 1.3),
                          opacity=chance.uniform(0.08, 0.24) * grain))
    board = rect(x, y, width, height, radius, linear(*tones))
    return board + clipped(board, *lines)


def plaque(x, y, width, height, radius, tones=WALNUT[0], grain=1.0):
    """The body of every button: a polished face sunk into a gold rim, over its shadow."""
    face = rect(x, y, width, height, radius, "#000000")
    inset = 7
    gloss = rect(x + inset + 2, y + inset, width - 2 * inset - 4, min(height * 0.42, 30), max(radius - inset - 3, 2),
                 linear("#ffe6a84c", "#ffe6a804"))
    hollow = rect(x + 3, y + 4, width - 6, height - 8, radius - 3, stroke="#000000", line=6, opacity=0.55,
                  filter=blur(2.2))
    return (shadowed(face, drop=2.5, soft=1.6, opacity=0.7) + wood(x, y, width, height, radius, tones, grain)
            + clipped(face, hollow) + gloss + rim(x, y, width, height, radius))


def gold_star(radius):
    """A cut star around the origin."""
    outer, inner = radius, radius * 0.52
    shades = ["#ffd84f", "#fff3ae", "#f0a524", "#ffd44a", "#d98614", "#f3ad28", "#f7bb34", "#dd8e18", "#fff7c4",
              "#ffcf45"]
    corners = [polar(inner if step % 2 else outer, step * 36) for step in range(11)]
    facets = (path(polygon([(0, 0), corners[step], corners[step + 1]]), shade, shade, 0.3)
              for step, shade in enumerate(shades))
    outline = star_outline(outer, inner)
    return (path(outline, INK, "#3a1c0a", radius * 0.16 + 2.2) + path(outline, GOLD, "#ffe487", radius * 0.11)
            + "".join(facets))


def sparkle(x, y, radius, colour="#ffffff"):
    rays = path("M0-1Q.1-.1 1 0Q.1.1 0 1Q-.1.1-1 0Q-.1-.1 0-1Z", colour)
    core = circle(x, y, radius * 0.4, colour, opacity=0.6, filter=blur(radius * 0.22))
    return core + group(rays, at=(x, y), scale=radius)
