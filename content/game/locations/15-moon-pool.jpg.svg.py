"""Moon pool: a full moon over shining lotuses, framed by old wisterias. It is behind every menu."""

from math import sin
from random import uniform

from paint import air, canvas, foliage, land, lilies, masonry, plants, sky, trees, water
from paint.colour import Ramp
from paint.geometry import spline

MOON = (134, 166)
HAZE = "#6f74c8"
LEAVES = Ramp("#060a28 #122a54 #246080 #78c4cc")
BARK = Ramp("#070620 #221c50 #50549c #c0ccf8")
ROCK = Ramp("#0a0c2c #222a5c #4c5c9c #b4c4f0")
PADS = Ramp("#04122e #0c4460 #1c8888 #98f0d0")
WISTERIA = Ramp("#2a1c68 #6444b8 #b088ec #f8dcff")
PINK = Ramp("#b02c8c #f070b8 #ffc4e0 #fff8e4")
BLUE = Ramp("#3848c8 #68a4f8 #bce8ff #fffcec")


def wisteria(trunk, *boughs):
    tips = [tip for knots in boughs for tip in trees.bough(knots, BARK, 28)]
    trees.limb(trunk, BARK)
    trees.roots(*trunk[0][:2], 30, BARK)
    creeper = [(x + radius * 0.7 * sin(y / 36), y) for x, y, radius in spline(trunk, 9)]
    trees.leaves(creeper, 7, LEAVES, 5.5)
    foliage.canopy([(x, y - 24, 40) for x, y, _ in boughs[0]], LEAVES.dimmed(0.7))
    tips = [(x, y) for x, y in tips + creeper[-12::3] if y < 90]
    for x, y in tips * 2:
        foliage.raceme(x + uniform(-18, 18), y + uniform(0, 10), uniform(34, 76), WISTERIA)
    trees.leaves(tips, 19, LEAVES, 7)


canvas.begin(15, light=MOON)
sky.wash(330, "#0a0e38 #151c5c #2c3084 #5a4ca4 #c880b0")
sky.milky_way([(380, 250), (560, 130), (820, 10)], ["#7a6ce0", "#c070d0", "#50a0e8"])
sky.stars(290, 420)
sky.moon(*MOON, 55, "#8c9cf8")
sky.clouds([(60, 222, 130, 16), (330, 200, 150, 22), (800, 170, 230, 34)], "#c8bcf4", "#504ca0", -4, opacity=0.8)
lake = water.Lake(330, "#2c3c98", "#061236")

with lake.standing(330):
    for x, height, half_width in ((420, 70, 170), (610, 52, 150), (790, 104, 200), (10, 60, 130)):
        land.mountain(x, 330, height, half_width, Ramp("#343888 #5458a8 #9c9cdc"), "#8068b4")
with lake.standing(334):
    land.woods(334, 34, LEAVES.hazed("#4c4c9c", 0.72))
air.mist(332, 16, "#a898e0", 0.55)
lake.glitter(*MOON, 44, "#fff4dc", 340)
lake.sheen("#a8b8ff")
canvas.shine(512, 450, 420, "#2888d8", 0.55, 0.3)
with lake.standing(362):
    land.woods(360, 74, LEAVES.hazed("#343c84", 0.45), (690, 1060))
    land.cliff([(790, 350), (840, 290), (900, 244), (970, 226), (1050, 215)], 362, 34, ROCK.hazed(HAZE, 0.2), LEAVES)
    water.waterfall(892, 256, 364, 30, Ramp("#5068c0 #a0c0f8 #f0f8ff"))
with lake.standing(366):
    land.woods(364, 66, LEAVES.hazed("#343c84", 0.45), (-40, 110))
air.mist(366, 13, "#8c94e4", 0.35)
lilies.raft(lake, 330, 400, 90, 16, 12, PADS.hazed(HAZE, 0.2))
lilies.raft(lake, 730, 412, 100, 18, 14, PADS.hazed(HAZE, 0.2))
for x, y, size, ramp in ((340, 398, 13, PINK), (704, 410, 14, BLUE), (790, 428, 17, PINK)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS, 0.5)

with lake.standing(446):
    land.boulder(190, 446, 32, 22, ROCK, LEAVES)
    masonry.stone_lantern(190, 430, 0.95, ROCK)
with lake.standing(470):
    wisteria([(26, 465, 44), (44, 380, 30), (22, 270, 25), (32, 160, 22), (76, 70, 17), (150, 10, 12)],
             [(70, 76, 14), (130, 30, 10), (210, 10, 7), (300, 6, 2)], [(24, 230, 14), (0, 120, 11), (24, 30, 6)])
    land.bank(-120, 116, 470, 26, LEAVES, 13)
with lake.standing(482):
    wisteria([(1006, 478, 42), (996, 390, 27), (1016, 280, 23), (1002, 170, 20), (960, 76, 16), (890, 10, 12)],
             [(966, 84, 13), (910, 34, 10), (840, 12, 7), (760, 4, 2)], [(1012, 200, 12), (1030, 100, 9), (990, 20, 4)])
    land.bank(870, 1150, 482, 26, LEAVES, 13)
    land.boulder(920, 486, 28, 20, ROCK, LEAVES)
    masonry.stone_lantern(920, 470, 0.78, ROCK)
for x, y, length in ((14, 110, 130), (44, 96, 96), (236, 20, 84), (1004, 120, 130), (966, 96, 110), (930, 70, 84)):
    foliage.raceme(x, y, length, WISTERIA)
    foliage.clump(x, y, 20, 13, LEAVES, 7)

lilies.raft(lake, 170, 566, 200, 38, 20, PADS, 50)
lilies.raft(lake, 850, 552, 180, 48, 20, PADS, 50)
for x, y, size, ramp in ((296, 556, 28, BLUE), (760, 566, 30, BLUE), (868, 536, 44, PINK), (160, 566, 52, PINK)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS, 0.55)
plants.bellflowers(40, 478, 44, 76, 6, LEAVES, BLUE)
plants.bellflowers(990, 488, 36, 70, 5, LEAVES, BLUE)
plants.cattails(0, 615, 44, 150, 5, LEAVES.dimmed(0.7), BARK, 10)
plants.cattails(1024, 615, 44, 140, 5, LEAVES.dimmed(0.7), BARK, -10)
air.fireflies((0, 230, 340, 560), 34, "#ffe488")
air.fireflies((700, 210, 1024, 560), 34, "#ffe488", "#a0f0ff")
air.swarm([(330, 400), (250, 340), (290, 290), (210, 260)], 9, "#ffe488", 12)
air.swarm([(790, 420), (740, 370), (800, 320), (770, 280)], 9, "#a0f0ff", 12)
canvas.finish("#04061c", 0.38, 0.55)
