"""Raised gold lettering, for the few words that are pictures: the title and the studio's name."""

from .palette import CREAM, INK
from .svg import group, linear, shadowed, tag


def lettering(words, size, tones=("#ffffff", CREAM, "#ffd566", "#e58f25"), edge="#3b1444", flank="#8a4514"):
    """Words centred on the origin, which is on their baseline."""
    def layer(fill, stroke=None, line=0, drop=0):
        return tag("text", words, y=drop * size, font_family="URW Bookman", font_weight=600, font_size=size,
                   text_anchor="middle", letter_spacing=0.025 * size, fill=fill, stroke=stroke,
                   stroke_width=line * size, stroke_linejoin="round")

    depth = [step * 0.008 for step in range(6)]
    face = linear(*tones, start=(0, -0.72 * size), end=(0, 0.04 * size), absolute=True)
    return group(
        shadowed(*(layer(INK, INK, 0.19, drop) for drop in depth), drop=size * 0.04, soft=size * 0.04),
        *(layer(edge, edge, 0.15, drop) for drop in depth),
        *(layer(flank, flank, 0.03, drop) for drop in depth),
        layer("#ffffff", "#fffbe6", 0.026, -0.004),
        layer(face, face, 0.012, 0.002))
