"""The board that the score stands on: a dark window in carved wood, under a small sign."""

from kit import JADE, group, leaf, linear, picture, plaque, rect, shadowed

leaves = (group(leaf(length), at=(108 + side * 44, 26), rotate=side * angle)
          for side in (-1, 1) for length, angle in ((30, 48), (40, 78)))

picture(216, 96,
        plaque(4, 24, 208, 66, 20),
        rect(13, 37, 190, 44, 12, linear("#070d1a", "#12303f"), linear("#0a0508", "#d09a5c"), 1.4),
        shadowed(*leaves, drop=1.2, soft=1),
        plaque(56, 4, 104, 34, 15, JADE[0], grain=0.3))
