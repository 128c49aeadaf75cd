"""The lily that crowns a dialog."""

from kit import group, lily, picture, shadowed, sparkle, sprig

wing = group(sprig(92, 6), at=(22, 34), rotate=66)
picture(310, 120, shadowed(wing, group(wing, scale=(-1, 1)), group(lily(78), at=(0, 34))),
        sparkle(-62, -34, 7), sparkle(56, -42, 9), sparkle(82, -16, 5), centred=True)
