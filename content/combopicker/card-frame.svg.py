"""Goes over a game's picture on the kit's panel: it darkens the picture's edge and hides its corners."""

from kit import blur, clipped, group, leaf, lily, picture, rect, rim, shadowed

WIDTH, HEIGHT, MARGIN = 576, 400, 21
pane = (MARGIN, MARGIN, WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN, 6)
bloom = "".join(group(leaf(34), rotate=angle) for angle in (-96, 96, -62, 62)) + lily(30)

picture(WIDTH, HEIGHT,
        clipped(rect(*pane, "#000000"), rect(*pane, stroke="#0b0620", line=16, opacity=0.7, filter=blur(7))),
        rim(MARGIN - 4, MARGIN - 4, WIDTH - 2 * MARGIN + 8, HEIGHT - 2 * MARGIN + 8, 10, 4),
        shadowed(*(group(bloom, at=(x, HEIGHT - 20), rotate=angle) for x, angle in ((42, 14), (WIDTH - 42, -14)))))
