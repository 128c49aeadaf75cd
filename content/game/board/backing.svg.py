"""The dark glass behind the board, a nine-slice.

The panel reaches 10 past the cells on the left and at the top, but only 6 on the right and 4 below. A clear margin
evens that out, so that the gems stand in the middle of the rim.
"""

from kit import blur, circle, clipped, gilded, group, linear, picture, rect, rim

SIZE, LEFT, TOP, RADIUS = 176, 4, 5, 16
box = (LEFT, TOP, SIZE - LEFT, SIZE - TOP)
pane = (LEFT + 2, TOP + 2, SIZE - LEFT - 4, SIZE - TOP - 4, RADIUS - 2)

FLOURISH = "M4 27C3 10 10 3 27 4C19 6 15 7 13.5 9.5L14.5 14.5L9.5 13.5C7 15 6 19 4 27Z"
corner = gilded(FLOURISH, 1.8) + circle(8.6, 8.6, 2.5, linear("#ffd9ee", "#e0489a"), "#5a1747", 0.8)

picture(SIZE, SIZE,
        rect(*pane, linear("#0f1c33dc", "#0a1d28e4")),
        clipped(rect(*pane, "#000000"), rect(*pane, stroke="#02050c", line=14, opacity=0.6, filter=blur(5))),
        rim(*box, RADIUS, 3.2),
        *(group(corner, at=(x, y), scale=(1 if x == LEFT else -1, 1 if y == TOP else -1))
          for x in (LEFT, SIZE) for y in (TOP, SIZE)))
