"""The water that a lily pad floats on, which keeps even a faded pad clear against any location."""

from kit import INK, ellipse, linear, picture, radial, shadowed

picture(132, 100,
        shadowed(ellipse(0, 0, 58, 41, radial("#0a2438", "#0d3850", "#1d7890"), INK, 2), drop=2, soft=2.4),
        ellipse(0, 0, 56, 39, stroke=linear("#d8fbff", "#4fb8c8"), line=2),
        ellipse(0, 1, 48, 33, stroke="#aef3f0", line=1, opacity=0.45, stroke_dasharray="46 9 18 12"),
        centred=True)
