"""The pieces as symbols: every frame of all of them for the renderer, and a still of each for illustrations."""

from game.board.art.gems import GEMS
from game.board.art.powerups import POWER_UPS
from game.board.art.strip import CELL, FRAMES
from kit import tag

# The renderer moves a frame by 22 and then scales it by 1.3. This undoes both, so that the art fills its cell exactly.
INTO_CELL = dict(x=-22, y=-22, scale=f"{1 / 1.3:.6f}")


def cell_of(strip, index, **place):
    return tag("picture", src=f"board/pieces/{strip}.png", crop=f"{CELL * index} 0 {CELL} {CELL}",
               width=CELL, height=CELL, **place)


def frames(piece, first):
    return (tag("frame", cell_of(piece.name, index, **INTO_CELL), number=first + index) for index in range(FRAMES))


starts = [(gem, max(1, 10 * colour)) for colour, gem in enumerate(GEMS)]
starts += [(power_up, power_up.first_frame) for power_up in POWER_UPS]
stills = [f"gem{colour}" for colour in range(len(GEMS))]
stills += [f"powerUp{power_up.name.title()}" for power_up in POWER_UPS]

print("<scene>")
print('<symbol name="allItemsClip">', *(frame for start in starts for frame in frames(*start)), "</symbol>", sep="\n")
for index, name in enumerate(stills):
    print(f'<symbol name="{name}">{cell_of("stills", index, anchor="center")}</symbol>')
print("</scene>")
