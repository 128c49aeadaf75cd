"""A few medals side by side, for the help."""

from kit import group, picture
from medal import hanging

SHOWN = ((1, -262, 0.78), (14, -138, 0.86), (5, 0, 1.0), (10, 138, 0.86), (15, 262, 0.78))
picture(650, 220, *(group(hanging(index), at=(x, 110 * (scale - 1)), scale=scale) for index, x, scale in SHOWN),
        centred=True)
