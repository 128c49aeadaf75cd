"""Cypress maze: lanterns mark the one way through the moss-hung trunks."""

from paint import air, canvas, foliage, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

SUN = (520, 120)
HAZE = "#7c9c6c"
BARK = Ramp("#0c100c #302c1c #6c5c34 #e4d088")
NEEDLES = Ramp("#08140c #203818 #587424 #c4d060")
MOSS = Ramp("#283c2c #6c8860 #c8d8a0")

canvas.begin(11, light=SUN)
sky.wash(290, "#305444 #6c9060 #b4c47c #a8bc84")
canvas.glow(*SUN, 420, "#fffcc0", 0.9)
lake = water.Lake(290, "#486838", "#0a1c14", 0.7)

with lake.standing(290):
    trees.thicket(290, 4, 30, NEEDLES.hazed("#8cac74", 0.88), "#b8c888")
air.mist(284, 26, "#e0e4a0", 0.6)
for y, radius, haze, places in ((304, 6, 0.7, (60, 190, 330, 430, 620, 720, 900)), (336, 11, 0.46, (250, 372, 680, 800)),
                                (392, 19, 0.2, (226, 858))):
    with lake.standing(y):
        for x in places:
            trees.cypress(x, y, -20, radius, *(ramp.hazed(HAZE, haze) for ramp in (BARK, NEEDLES, MOSS)))
    air.mist(y, 16, "#ccd490", haze * 0.6)
air.shafts(SUN[0] + 60, -110, (70, 128), 640, "#fff8b0", 0.24)
lake.sheen("#e0e8a0")
lilies.raft(lake, 520, 380, 200, 26, 36, NEEDLES.hazed(HAZE, 0.25), 22)
for x, y, height in ((590, 322, 36), (440, 362, 62), (740, 426, 96)):
    with lake.standing(y):
        timber.lamp_post(x, y, height, BARK.hazed(HAZE, 0.2), -1)
trees.limb([(60, 286, 12), (118, 256, 7), (166, 262, 4), (206, 246, 1)], BARK)
for x, y, radius in ((992, 484, 34), (56, 496, 40)):
    with lake.standing(y):
        trees.cypress(x, y, -60, radius, BARK, NEEDLES, MOSS)
        trees.leaves([(x - 30, y - 20), (x + 12, y - 12), (x - 12, y - 50)], 17, NEEDLES)
foliage.beard(118, 258, 26, 70, MOSS)
timber.rope((160, 262), (160, 292), 0, BARK)
timber.lantern(160, 290, 28, BARK)
for x, y, height in ((830, 500, 26), (196, 508, 34), (222, 520, 20), (868, 524, 38)):
    with lake.standing(y):
        trees.limb([(x, y, height * 0.34), (x + 1, y - height * 0.4, height * 0.2), (x - 1, y - height * 0.9, height * 0.12),
                    (x - 1, y - height, 1)], BARK)
lilies.raft(lake, 260, 570, 200, 30, 24, NEEDLES, 26)
lilies.raft(lake, 780, 574, 160, 26, 18, NEEDLES, 26)
plants.fern(10, 625, 130, NEEDLES)
plants.fern(1010, 625, 130, NEEDLES)
air.fireflies((100, 160, 940, 520), 44, "#fff0a0")
canvas.finish("#061008", 0.55, 0.35)
