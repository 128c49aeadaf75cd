"""Willow bend: swans under a great willow, where the river turns on a golden afternoon."""

from paint import air, canvas, creatures, foliage, land, lilies, plants, sky, trees, water
from paint.colour import Ramp

SUN = (640, 130)
HAZE = "#e4dc98"
WILLOW = Ramp("#0c241c #30541c #8ca428 #fcf080")
GRASS = Ramp("#0c2018 #2c4c1c #7c9428 #f0e070")
BARK = Ramp("#14140c #3c3018 #84682c #f8d880")
SWAN = Ramp("#4c6460 #b8c0ac #fffcec")

canvas.begin(3, light=SUN)
sky.wash(280, "#58a4a8 #a4ccb0 #f0e8a8 #ffd884")
sky.sun(*SUN, 20, "#fff0a0")
sky.clouds([(850, 70, 200, 40), (500, 190, 200, 20), (860, 176, 160, 20)], "#fffcdc", "#e4d4a0", 3, opacity=0.85)
lake = water.Lake(280, "#5c9468", "#0c3028")

with lake.standing(280):
    land.hills(280, 66, "#a4bc9c", HAZE)
    land.woods(280, 34, WILLOW.hazed("#b4c490", 0.72))
air.mist(280, 10, "#fff4b8", 0.5)
lake.glitter(*SUN, 40, "#fffcd0", 170)
with lake.standing(304):
    land.woods(298, 84, WILLOW.hazed(HAZE, 0.46), (-40, 520))
    land.bank(-200, 620, 304, 12, GRASS.hazed(HAZE, 0.4), 7)
with lake.standing(346):
    trees.trunk(900, 330, 190, 8, BARK.hazed(HAZE, 0.25))
    trees.weeping(905, 172, 92, 40, 110, WILLOW.hazed(HAZE, 0.26), 5.5, 36)
    land.bank(660, 1240, 346, 24, GRASS.hazed(HAZE, 0.2), 9)
    plants.cattails(720, 348, 40, 40, 7, GRASS.hazed(HAZE, 0.2), BARK)
lake.sheen("#fff8c0")

with lake.standing(452):
    trees.weeping(110, 70, 190, 60, 240, WILLOW.hazed(HAZE, 0.12), 7, 24, 0.7)
    trees.limb([(96, 300, 20), (44, 220, 16), (34, 120, 11), (-10, 30, 6)], BARK)
    trees.limb([(100, 280, 18), (150, 200, 14), (180, 130, 10), (250, 70, 6), (340, 40, 2)], BARK)
    trees.limb([(78, 440, 46), (86, 370, 34), (104, 290, 29), (108, 190, 19), (140, 80, 13), (150, 0, 7)], BARK)
    trees.roots(82, 436, 30, BARK)
    land.bank(-180, 270, 452, 26, GRASS, 13)
    plants.flower_spikes(200, 456, 50, 62, 9, GRASS, Ramp("#a86010 #f8c020 #fff8a0"))
air.shafts(*SUN, (118, 170), 640, "#fff4a8", 0.2)
trees.weeping(150, -6, 250, 54, 150, WILLOW, 8, 34)
trees.weeping(320, 50, 40, 30, 230, WILLOW, 8, 4)
trees.weeping(1010, -50, 100, 30, 170, WILLOW, 9, 8, 0.7)

for x, y, scale, facing in ((290, 512, 0.8, -1), (150, 540, 1.1, 1)):
    water.rings(x, y, 90 * scale, "#fff8c0")
    with lake.standing(y):
        creatures.swan(x, y, scale, SWAN, facing)
lilies.raft(lake, 790, 545, 140, 40, 14, GRASS, 32)
plants.cattails(980, 620, 90, 210, 9, GRASS, BARK, -10)
plants.rushes(10, 620, 60, 130, 34, GRASS.dimmed(0.75), 14)
foliage.drifting((150, 200, 520, 460), 22, WILLOW)
air.fireflies((120, 160, 480, 440), 30, "#fff4a8")
canvas.finish("#10200c", 0.45, 0.3)
