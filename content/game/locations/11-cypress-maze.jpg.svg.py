"""Cypress maze: lanterns mark the one way through the moss-hung trunks."""

from paint import air, canvas, foliage, land, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

SUN = (520, 120)
HAZE = "#98a868"
BARK = Ramp("#0c100c #302c1c #6c5c34 #e4d088")
NEEDLES = Ramp("#08140c #203818 #587424 #c4d060")
MOSS = Ramp("#34442c #7c9060 #d8e0a4")

canvas.begin(11, light=SUN)
sky.wash(290, "#4c6844 #94a864 #d8d888 #c4cc88")
canvas.glow(*SUN, 380, "#fffcc0", 0.9)
lake = water.Lake(290, "#486838", "#0a1c14", 0.7)

with lake.standing(290):
    trees.thicket(290, 4, 30, NEEDLES.hazed("#acb874", 0.88), "#d0d490")
air.mist(284, 26, "#e0e4a0", 0.6)
for y, radius, haze, places in ((304, 6, 0.7, (60, 190, 330, 430, 620, 720, 900)), (336, 11, 0.46, (250, 372, 680, 800)),
                                (392, 19, 0.2, (196, 858))):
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
for x, y, radius in ((992, 484, 34), (56, 496, 40)):
    with lake.standing(y):
        trees.cypress(x, y, -60, radius, BARK, NEEDLES, MOSS)
trees.limb([(70, 250, 11), (120, 226, 7), (170, 232, 4), (206, 218, 1.5)], BARK)
foliage.beard(112, 230, 26, 90, MOSS)
timber.rope((166, 232), (166, 262), 0, BARK)
timber.lantern(166, 260, 24, BARK)
for x, y, height in ((830, 500, 30), (196, 508, 40), (228, 520, 24), (868, 524, 44)):
    with lake.standing(y):
        land.dripstone(x, y, -height, height * 0.3, BARK)
lilies.raft(lake, 260, 570, 200, 30, 24, NEEDLES, 26)
lilies.raft(lake, 780, 574, 160, 26, 18, NEEDLES, 26)
plants.fern(10, 625, 130, NEEDLES)
plants.fern(1010, 625, 130, NEEDLES)
air.fireflies((100, 160, 940, 520), 44, "#fff0a0")
canvas.finish("#061008", 0.55, 0.35)
