"""The particles, in cells of 10 x 10: a splinter of each gem down the first column, and a firefly spark at (30, 60)."""

from game.board.art.gems import GEMS
from game.board.art.paint import faded, shape, twinkle
from kit import circle, group, halo, picture, radial


def splinter(colours, degrees):
    """Particles are mostly drawn smaller than their cell, so it is filled, and in the gem's brighter tones."""
    corners, peak = [(0, -4.9), (4.6, -0.8), (0.6, 4.9), (-4.6, 0.6)], (-0.6, -0.7)
    faces = (shape([corners[index - 1], corners[index], peak], colours[tone])
             for index, tone in enumerate((5, 4, 3, 4)))
    glow = circle(0, 0, 4.9, radial((0.6, faded(colours[3], 0.8)), (1, faded(colours[3], 0.1))))
    return glow + group(*faces, rotate=degrees)


picture(300, 100,
        *(group(splinter(gem.colours, 20 * row), at=(5, 10 * row + 5)) for row, gem in enumerate(GEMS)),
        # Deep gold, because white turns grey as it fades over the dark board.
        circle(35, 65, 5, radial((0.45, "#ffc21a"), (1, "#ffa00030"))), twinkle((35, 65), 5, fill="#ffe94f"),
        halo(35, 65, 2.6, "#fffbd0"))
