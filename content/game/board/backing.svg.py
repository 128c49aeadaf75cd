"""The dark glass behind the board, a nine-slice.

The panel reaches 10 past the cells on the left and at the top, but only 6 on the right and 4 below. A clear margin
evens that out, so that the gems stand in the middle of the rim.
"""

from kit import INK, blur, circle, clipped, gold, group, leaf, linear, picture, radial, rect, rim

SIZE, LEFT, TOP, RADIUS = 176, 4, 5, 13
box = (LEFT, TOP, SIZE - LEFT, SIZE - TOP)
pane = (LEFT + 2, TOP + 2, SIZE - LEFT - 4, SIZE - TOP - 4, RADIUS - 2)

# Small enough to leave the corner of a gem alone.
corner = group(*(group(leaf(21), rotate=angle) for angle in (86, 181)),
               circle(0, 0, 6, gold(), INK, 1.2),
               circle(0, 0, 3.6, radial("#ffd9ee", "#ff6fb5", "#8f1f66", centre=(0.35, 0.3), radius=0.75), INK, 0.7),
               at=(6.8, 6.8))

picture(SIZE, SIZE,
        rect(*pane, linear("#06142fe0", "#021c2be4")),
        clipped(rect(*pane, "#000000"), rect(*pane, stroke="#02050c", line=14, opacity=0.6, filter=blur(5))),
        rim(*box, RADIUS, 3.2),
        *(group(corner, at=(x, y), scale=(1 if x == LEFT else -1, 1 if y == TOP else -1))
          for x in (LEFT, SIZE) for y in (TOP, SIZE)))
