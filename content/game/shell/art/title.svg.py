"""The game's name, growing out of the marsh."""

from game.board.art.gems import GEMS
from kit import LEAF, cattail, group, halo, leaf, lettering, lily, path, picture, shadowed, sparkle, sprig


def vine():
    """The right half of the flourish under the name."""
    stem = "M0 92C50 112 96 76 160 84S252 112 276 96C292 84 274 70 264 80C259 86 266 92 271 87"
    leaves = ((46, 98, 122, 32), (84, 91, 128, 28), (124, 83, 134, 32), (172, 86, 140, 28), (214, 97, 132, 24),
              (200, 93, 62, 22))
    return ("".join(group(leaf(length), at=(x, y), rotate=angle) for x, y, angle, length in leaves)
            + path(stem, stroke="#0a241e", line=6.5) + path(stem, stroke=LEAF, line=3.6)
            + group(path(stem, stroke="#c4f08c", line=1), at=(0, -0.8)))


def thicket():
    """What grows behind the right half of the name."""
    return (group(sprig(150, 8), at=(40, -18), rotate=62)
            + group(cattail(118, 14), at=(278, 56)) + group(cattail(96, 30), at=(292, 56))
            + group(leaf(62), at=(296, 62), rotate=48) + group(leaf(48), at=(296, 64), rotate=86))


def jewels():
    """What the vine bears."""
    fruit = ((4, -200, 97, -12, 0.36), (1, -134, 86, -8, 0.42), (0, -66, 96, 10, 0.42),
             (3, 66, 95, -10, 0.44), (7, 134, 86, 8, 0.42), (5, 200, 95, 12, 0.36))
    return "".join(group(GEMS[gem].draw(0), at=(x, y), rotate=angle, scale=size) for gem, x, y, angle, size in fruit)


def mirrored(shape):
    return shape + group(shape, scale=(-1, 1))


picture(
    740, 280,
    halo(0, -56, 84, "#ffb8e0", 0.8),
    shadowed(mirrored(thicket()), group(lily(100), at=(0, -22)), mirrored(vine()), drop=3, soft=3),
    group(lettering("Mirebloom", 105), at=(0, 60)),
    shadowed(group(lily(30), at=(0, 112))), jewels(),
    *(sparkle(*place) for place in ((-22, -15, 9), (92, -104, 8), (-104, -92, 6))),
    centred=True)
