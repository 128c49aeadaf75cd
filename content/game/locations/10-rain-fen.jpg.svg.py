"""Rain fen: a thunderstorm sweeps over the old drainage mill."""

from paint import air, canvas, land, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

FLASH = (760, 50)
HAZE = "#64849c"
GRASS = Ramp("#06121a #16343c #3c6c5c #a8ccac")
WOOD = Ramp("#080c16 #202c3c #54687c #c4d8e8")
BRICK = Ramp("#10121e #3c3c4c #84889c #dce4f0")

canvas.begin(10, light=FLASH)
sky.wash(300, "#141c34 #30486c #6088a0 #c8d8bc")
sky.clouds([(200, 170, 320, 50), (720, 180, 340, 44)], "#a4bccc", "#445874", 4, opacity=0.8)
sky.lightning(*FLASH, 296, "#c0d0ff")
sky.clouds([(100, 30, 300, 90), (520, 40, 300, 84), (860, 30, 320, 84)], "#8ca0c8", "#161e38", 6, (0.008, 0.017))
lake = water.Lake(300, "#3c6478", "#0a1c28", 1.3)

with lake.standing(300):
    land.woods(300, 26, GRASS.hazed(HAZE, 0.72))
    timber.windmill(610, 300, 0.22, WOOD.hazed(HAZE, 0.65), BRICK.hazed(HAZE, 0.65))
air.mist(298, 14, "#a0b8c4", 0.5)
air.shafts(640, -500, (100, 112), 860, "#a8c0d4", 0.2)
lake.glitter(*FLASH, 30, "#dce8ff", 120)
lake.sheen("#a8c4d8")
lake.raindrops("#d8ecf8", 230)
for left, right, y, height in ((380, 700, 322, 5), (720, 1100, 350, 10)):
    with lake.standing(y):
        land.bank(left, right, y, height, GRASS.hazed(HAZE, 0.4), 10)
with lake.standing(392):
    trees.bare(950, 380, 250, WOOD, 4)
    land.bank(850, 1160, 392, 16, GRASS, 15)
with lake.standing(410):
    land.woods(392, 70, GRASS.hazed(HAZE, 0.2), (-40, 120))
    timber.windmill(134, 388, 1.08, WOOD, BRICK)
    land.bank(-140, 340, 410, 28, GRASS, 13)
for x, y, height in ((232, 408, 34), (282, 420, 38), (338, 434, 34), (392, 448, 22)):
    with lake.standing(y + 1):
        timber.post(x, y, height, 3.2, WOOD, 3)
lilies.raft(lake, 250, 560, 130, 32, 12, GRASS, 34)
plants.cattails(50, 620, 90, 170, 8, GRASS, WOOD, -34)
plants.flower_spikes(880, 616, 60, 100, 9, GRASS, Ramp("#2c1c50 #70489c #c0a0dc"))
plants.reeds(1020, 620, 90, 250, 14, GRASS, BRICK, -26)
air.rain("#d0e4f4", 106)
canvas.finish("#040814")
