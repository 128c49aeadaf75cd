"""Moon pool: a full moon over shining lotuses, framed by old wisterias. It is behind every menu."""

from random import uniform

from paint import air, canvas, foliage, land, lilies, masonry, plants, sky, trees, water
from paint.colour import Ramp

MOON = (176, 168)
HAZE = "#6f74c8"
LEAVES = Ramp("#060a28 #122a54 #246080 #78c4cc")
BARK = Ramp("#070620 #221c50 #50549c #c0ccf8")
ROCK = Ramp("#0a0c2c #222a5c #4c5c9c #b4c4f0")
PADS = Ramp("#04122a #0e3c52 #1f7478 #86dcc4")
WISTERIA = Ramp("#2a1c68 #6444b8 #b088ec #f8dcff")
PINK = Ramp("#b02c8c #f070b8 #ffc4e0 #fff8e4")
BLUE = Ramp("#3848c8 #68a4f8 #bce8ff #fffcec")

canvas.begin(15, light=MOON)
sky.wash(330, "#0a0e38 #151c5c #2c3084 #5a4ca4 #c880b0")
sky.milky_way([(380, 250), (560, 130), (820, 10)], ["#7a6ce0", "#c070d0", "#50a0e8"])
sky.stars(290, 420)
sky.moon(*MOON, 62, "#8c9cf8")
sky.clouds([(110, 226, 200, 20), (400, 236, 170, 18), (760, 215, 260, 30)], "#c8bcf4", "#504ca0", -4, opacity=0.8)
lake = water.Lake(330, "#2c3c98", "#061236")

with lake.standing(330):
    for x, height, half_width in ((420, 70, 170), (610, 52, 150), (790, 104, 200), (40, 70, 190)):
        land.mountain(x, 330, height, half_width, Ramp("#343888 #5458a8 #9c9cdc"), "#8068b4")
with lake.standing(334):
    land.woods(334, 34, LEAVES.hazed("#4c4c9c", 0.72))
air.mist(332, 16, "#a898e0", 0.55)
lake.glitter(*MOON, 44, "#fff4dc", 340)
lake.sheen("#a8b8ff")
with lake.standing(362):
    land.woods(360, 74, LEAVES.hazed("#343c84", 0.45), (690, 1060))
    land.cliff([(790, 350), (840, 290), (900, 244), (970, 226), (1050, 215)], 362, 34, ROCK.hazed(HAZE, 0.2), LEAVES)
    water.waterfall(892, 256, 364, 30, Ramp("#5068c0 #a0c0f8 #f0f8ff"))
with lake.standing(366):
    land.woods(364, 66, LEAVES.hazed("#343c84", 0.45), (-40, 150))
air.mist(366, 13, "#8c94e4", 0.35)
lilies.raft(lake, 330, 400, 90, 16, 12, PADS.hazed(HAZE, 0.2))
lilies.raft(lake, 730, 412, 100, 18, 14, PADS.hazed(HAZE, 0.2))
for x, y, size, ramp in ((340, 398, 13, PINK), (704, 410, 14, BLUE), (790, 428, 17, PINK)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS, 0.5)

with lake.standing(470):
    tips = trees.bough([(40, 150, 21), (96, 56, 15), (190, 16, 9), (300, 6, 3)], BARK, 30)
    tips += trees.bough([(30, 200, 14), (4, 110, 11), (24, 30, 7), (80, -10, 3)], BARK, 34)
    trees.limb([(26, 465, 44), (44, 380, 30), (22, 270, 25), (36, 160, 22), (62, 104, 17)], BARK)
    trees.roots(34, 466, 34, BARK)
    land.bank(-120, 170, 470, 26, LEAVES, 13)
    land.boulder(128, 474, 36, 26, ROCK, LEAVES)
    masonry.stone_lantern(128, 454, 1.02, ROCK)
with lake.standing(482):
    tips += trees.bough([(1004, 160, 19), (950, 62, 14), (860, 20, 8), (760, 4, 3)], BARK, 30)
    tips += trees.bough([(1010, 190, 12), (1030, 100, 9), (990, 20, 4)], BARK, 34)
    trees.limb([(1012, 478, 40), (996, 390, 26), (1018, 280, 22), (1006, 170, 20), (982, 108, 16)], BARK)
    trees.roots(1004, 478, 30, BARK)
    land.bank(870, 1150, 482, 26, LEAVES, 13)
    land.boulder(920, 486, 28, 20, ROCK, LEAVES)
    masonry.stone_lantern(920, 470, 0.78, ROCK)
foliage.canopy([(-10, 40, 50), (100, 0, 40), (260, -14, 30)], LEAVES.dimmed(0.7))
foliage.canopy([(790, -14, 30), (930, 4, 42), (1034, 50, 52)], LEAVES.dimmed(0.7))
for x, y in tips:
    for _ in range(2):
        foliage.raceme(x + uniform(-18, 18), y + uniform(0, 10), uniform(34, 84), WISTERIA)
trees.leaves(tips, 19, LEAVES, 7)

lilies.raft(lake, 170, 545, 190, 55, 22, PADS, 50)
lilies.raft(lake, 850, 552, 180, 48, 20, PADS, 50)
for x, y, size, ramp in ((268, 500, 27, BLUE), (760, 566, 30, BLUE), (868, 536, 44, PINK), (168, 552, 54, PINK)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS, 0.55)
plants.bellflowers(44, 478, 50, 70, 6, LEAVES, BLUE)
plants.bellflowers(990, 488, 36, 70, 5, LEAVES, BLUE)
plants.cattails(10, 615, 60, 190, 6, LEAVES.dimmed(0.7), BARK, 10)
plants.cattails(1016, 615, 56, 170, 5, LEAVES.dimmed(0.7), BARK, -10)
air.fireflies((0, 230, 340, 560), 34, "#ffe488")
air.fireflies((700, 210, 1024, 560), 34, "#ffe488", "#a0f0ff")
canvas.finish("#04061c")
