"""Stilt hut: a fisher's lamps are lit as the sun goes down in flames."""

from paint import air, canvas, foliage, land, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

SUN = (700, 268)
HAZE = "#b03c50"
LEAVES = Ramp("#10061c #30102c #702838 #f08048")
WOOD = Ramp("#120818 #3c1c28 #8c4434 #ffac60")
STRAW = Ramp("#1c0c1c #582830 #b8643c #ffc470")

canvas.begin(8, light=SUN)
sky.wash(305, "#20184c #54246c #b83860 #f86c3c #ffb048")
sky.stars(100, 50)
sky.sun(*SUN, 32, "#ff9838")
sky.clouds([(200, 60, 260, 44), (640, 96, 280, 46), (960, 50, 180, 44), (900, 190, 220, 24), (440, 200, 220, 20)],
           "#ff9860", "#70245c", 6)
lake = water.Lake(305, "#742858", "#140a2c")

with lake.standing(305):
    land.hills(305, 30, "#a03858", "#e06848")
with lake.standing(310):
    land.woods(310, 50, LEAVES.hazed(HAZE, 0.55), (-40, 620))
    land.woods(310, 44, LEAVES.hazed(HAZE, 0.55), (790, 1060))
air.mist(309, 10, "#ff9060", 0.45)
lake.glitter(*SUN, 44, "#ffe090")
lake.sheen("#ff9870")
sky.birds(560, 170, 80, 8, "#38142c")
with lake.standing(372):
    trees.broadleaf(960, 362, 250, WOOD.dimmed(0.6), LEAVES)
    land.bank(820, 1160, 372, 16, LEAVES, 14)
    plants.cattails(840, 374, 40, 54, 7, LEAVES, WOOD)
with lake.standing(380):
    land.woods(381, 130, LEAVES.hazed(HAZE, 0.15), (-40, 150))
air.smoke([(98, 196, 7), (104, 160, 14), (140, 124, 24), (210, 96, 40)], "#e0a0b0")
canvas.shine(140, 520, 120, "#e07828", 0.6, 0.6)
with lake.standing(446):
    timber.stilt_hut(120, 446, WOOD, STRAW)
    foliage.vine(30, 300, 70, LEAVES, 6)
with lake.standing(476):
    timber.boat(300, 474, 0.62, WOOD, Ramp("#200c1c #7c2430 #f07048"))
    timber.rope((214, 420), (242, 458), 10, WOOD, 1.1)
for x, y, height in ((800, 440, 44), (846, 456, 56), (902, 476, 66)):
    with lake.standing(y):
        timber.post(x, y, height, height * 0.07, WOOD, -3)
timber.net((797, 400), (843, 404), 26, WOOD)
timber.net((843, 404), (899, 414), 34, WOOD)
lilies.raft(lake, 230, 576, 150, 22, 12, Ramp("#0c0820 #241c3c #4c3c50 #e08858"), 34)
plants.cattails(4, 620, 50, 140, 5, LEAVES, WOOD, 10)
plants.reeds(990, 620, 90, 220, 13, LEAVES, STRAW, -14)
air.fireflies((0, 320, 380, 560), 22, "#ffc868")
canvas.finish("#0c041c")
