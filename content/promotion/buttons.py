"""Whole buttons as pictures, since an overlay cannot stretch a nine-slice."""

from kit import WALNUT, group, icon, plaque


def round_button(name, size):
    """Around the origin."""
    return plaque(-size / 2, -size / 2, size, size, size / 2) + icon(name, size * 0.48)


def long_button(name, width, tones=WALNUT[0]):
    """72 high from the origin, with its icon at the left and room for a word."""
    return plaque(6, 5, width - 12, 60, 22, tones) + group(icon(name, 28), at=(44, 35))
