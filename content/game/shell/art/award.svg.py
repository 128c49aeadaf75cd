"""The medal on the banner, which stands for any of the sixteen."""

from kit import gold_star, group, picture
from medal import GOLD, PLUM, disc

picture(104, 104, group(disc(gold_star(33), GOLD, PLUM), scale=0.66), centred=True)
