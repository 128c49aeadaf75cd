"""The particles, in cells of 10 x 10: a splinter of each gem down the first column, and a firefly spark at (30, 60)."""

from game.board.art.gems import GEMS
from game.board.art.paint import shape, twinkle
from kit import GLOW, group, halo, picture


def splinter(colours, degrees):
    """Particles are mostly drawn smaller than their cell, so it is filled, and in the gem's brighter tones."""
    corners, peak = [(0, -4.9), (4.6, -0.8), (0.6, 4.9), (-4.6, 0.6)], (-0.6, -0.7)
    faces = (shape([corners[index - 1], corners[index], peak], colours[tone])
             for index, tone in enumerate((5, 3, 2, 4)))
    return group(shape(corners, colours[3]), *faces, rotate=degrees)


picture(300, 100,
        *(group(splinter(gem.colours, 20 * row), at=(5, 10 * row + 5)) for row, gem in enumerate(GEMS)),
        halo(35, 65, 5, "#ffd24a"), twinkle((35, 65), 3.6, 45, GLOW), twinkle((35, 65), 5), halo(35, 65, 3, "#ffffff"))
