"""The shadow and ripples around a lily pad, which keep even a faded pad clear against any location."""

from kit import ellipse, linear, picture, radial

picture(140, 104,
        ellipse(0, 0, 62, 44, radial((0, "#0a2438"), (0.66, "#0b3048e8"), (1, "#12566e00"))),
        ellipse(0, 1, 56, 39, stroke=linear("#e8fdffb0", "#aef3f070"), line=1.5, stroke_dasharray="70 8 26 10"),
        ellipse(0, 2, 65, 46, stroke="#d8fbff", line=1, opacity=0.3, stroke_dasharray="46 14 22 20"),
        centred=True)
