"""The leaves on both sides of the main menu's play button."""

from kit import group, leaf, picture, shadowed

side = "".join(group(leaf(length), at=(108, 0), rotate=angle) for angle, length in ((48, 54), (132, 54), (90, 66)))
picture(370, 100, shadowed(side, group(side, scale=(-1, 1))), centred=True)
