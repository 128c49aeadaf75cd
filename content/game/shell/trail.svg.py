"""The band of glowing water under the level chooser's lily pads. It is soft all over, so it is baked small."""

from kit import blur, group, path, picture
from route import COURSE, SIZE

SHRUNK = 0.25

course = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in COURSE[18:-18])
layers = (("#04101e", 84, 10, 0.72), ("#0f5f7a", 52, 7, 0.7), ("#5fe0e6", 12, 7, 0.55))
picture(SIZE[0] * SHRUNK, SIZE[1] * SHRUNK,
        group(*(path(course, stroke=colour, line=line, filter=blur(soft), opacity=opacity)
                for colour, line, soft, opacity in layers), scale=SHRUNK),
        centred=True)
