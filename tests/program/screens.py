"""Where things are in the game's window."""

import itertools

PLAY, QUIT, HOME, YES = (512, 362), (512, 544), (162, 50), (414, 376)
PREVIOUS_PAGE, NEXT_PAGE = (70, 360), (954, 360)
# Points in the middle three by three cells, whether the board's sides are odd or even.
CELLS = [(532 + 80 * column, 320 + 80 * row) for column in (-1, 0, 1) for row in (-1, 0, 1)]
SWAPS = [(a, b) for a, b in itertools.combinations(CELLS, 2) if max(abs(a[0] - b[0]), abs(a[1] - b[1])) == 80]


def first_level_of(location):
    """On the chooser's page, where some paths begin further right."""
    return (396, 530) if location in (3, 6, 7, 8, 12, 14, 16) else (220, 530)
