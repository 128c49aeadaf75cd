"""Cypress maze: in a cold fog, lanterns mark the one way through the moss-hung trunks."""

from paint import air, canvas, foliage, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

SUN = (520, 120)
HAZE = "#6c9094"
BARK = Ramp("#0a0e14 #282828 #605848 #e0d8b0")
NEEDLES = Ramp("#140c10 #48241c #a0542c #f4b060")
LEAVES = Ramp("#061014 #14342c #407050 #b0cc88")
MOSS = Ramp("#243838 #648880 #c8dcc8")
# From far to near: waterline, trunk radius, haze, and where the trunks stand.
RANKS = ((304, 6, 0.7, (60, 190, 330, 430, 620, 720, 900)),
         (336, 11, 0.46, (250, 372, 680, 800)),
         (392, 19, 0.2, (226, 858)))

canvas.begin(11, light=SUN)
sky.wash(290, "#203848 #486c78 #88a8a0 #8cacac")
canvas.glow(*SUN, 420, "#fff4d0", 0.85)
lake = water.Lake(290, "#305860", "#08161c", 0.7)

with lake.standing(290):
    trees.thicket(290, 4, 30, "#1c3c4c", 0.26)
air.mist(284, 26, "#c8dcd0", 0.6)
lake.sheen("#d0e4d8")
for y, radius, haze, places in RANKS:
    with lake.standing(y):
        for x in places:
            trees.cypress(x, y, -20, radius, *(ramp.hazed(HAZE, haze) for ramp in (BARK, NEEDLES, MOSS)))
    air.mist(y, 16, "#a8c4c0", haze * 0.6)
air.shafts(SUN[0] + 60, -110, (70, 128), 640, "#fff0c8", 0.24)
lilies.raft(lake, 520, 380, 200, 26, 36, LEAVES.hazed(HAZE, 0.25), 22)
for x, y, height in ((590, 322, 36), (440, 362, 62), (740, 426, 96)):
    with lake.standing(y):
        timber.lamp_post(x, y, height, BARK.hazed(HAZE, 0.2), -1)
trees.limb([(60, 286, 12), (118, 256, 7), (166, 262, 4), (206, 246, 1)], BARK)
for x, y, radius in ((992, 484, 34), (56, 496, 40)):
    with lake.standing(y):
        trees.cypress(x, y, -60, radius, BARK, NEEDLES, MOSS)
        trees.leaves([(x - 30, y - 20), (x + 12, y - 12), (x - 12, y - 50)], 17, LEAVES)
foliage.beard(118, 258, 26, 70, MOSS)
timber.rope((160, 262), (160, 292), 0, BARK)
timber.lantern(160, 290, 28, BARK)
for x, y, height in ((830, 500, 26), (196, 508, 34), (222, 520, 20), (868, 524, 38)):
    with lake.standing(y):
        trees.knee(x, y, height, BARK)
lilies.raft(lake, 260, 570, 200, 30, 24, LEAVES, 26)
lilies.raft(lake, 780, 574, 160, 26, 18, LEAVES, 26)
plants.fern(10, 625, 130, LEAVES)
plants.fern(1010, 625, 130, LEAVES)
air.fireflies((100, 160, 940, 520), 44, "#ffd888")
canvas.finish("#040c12", 0.55, 0.35)
