"""The arch of vine between two lily pads of the level chooser. Its ends are 200 apart and level with the origin."""

import math

from kit import GLOW, INK, LEAF, circle, group, halo, leaf, path, picture, shadowed


def along(share):
    return 200 * share - 100, -18 * math.sin(math.pi * share)


def strand(phase):
    """Two of these wind around each other."""
    points = ((x, y + 3.2 * math.sin(x / 9 + phase)) for x, y in (along(step / 100) for step in range(101)))
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return (path(d, stroke="#0a241e", line=7.4) + path(d, stroke=LEAF, line=4.4)
            + path(d, stroke="#c4f08c", line=1.3, opacity=0.9))


leaves = (group(leaf(length), at=along(share), rotate=angle)
          for share, angle, length in ((0.27, 28, 24), (0.36, 134, 22), (0.5, 44, 26), (0.6, 146, 24), (0.7, 58, 21)))
berries = (halo(x, y, 14, "#ffe066") + circle(x, y, 4.2, GLOW, INK, 1.3) + circle(x - 1.2, y - 1.2, 1.4, "#ffffff")
           for x, y in map(along, (0.36, 0.5, 0.64)))
picture(212, 92, shadowed(*leaves, strand(0), strand(math.pi), drop=0, soft=2), *berries, centred=True)
