"""What lies over a switch that is off."""

from kit import INK, circle, path, picture

picture(52, 52, circle(0, 0, 22.5, "#140c14", opacity=0.5), path("M-14 14L14-14", stroke=INK, line=8),
        path("M-14 14L14-14", stroke="#ff5f6d", line=4.5), centred=True)
