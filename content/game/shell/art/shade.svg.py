"""A pool of darkness that lifts a message off the board. It is soft all over, so scenes may draw it at any size."""

from kit import circle, picture, radial

picture(100, 100, circle(0, 0, 50, radial("#050a14f0", "#050a14e0", "#050a14a8", "#050a1440", "#050a1400")),
        centred=True)
