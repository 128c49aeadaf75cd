"""The chest open, and heaped with the game's gems."""

from game.board.art.gems import GEMS
from kit import JADE, group, halo, sparkle
from rewards.chest import clasp, emblem, open_lid, trunk

# Gem, place and tilt, from the back of the heap to its front.
HEAP = ((3, 0, -58, 0), (1, -34, -40, -18), (2, 35, -40, 20), (0, 0, -22, 0), (4, -62, -12, -14), (7, 63, -13, 22),
        (5, -30, -6, -8), (8, 31, -7, 12))

gems = "".join(group(GEMS[index].draw(0), at=(x, y), rotate=tilt, scale=0.66) for index, x, y, tilt in HEAP)
emblem(halo(0, -12, 130, "#ffe9a0"),
       open_lid() + gems + trunk() + group(clasp("star", JADE[0]), at=(0, 24), scale=0.72),
       sparkle(-100, -84, 12) + sparkle(98, -92, 10) + sparkle(22, -74, 9) + sparkle(-52, -108, 6) + sparkle(56, -112, 7))
