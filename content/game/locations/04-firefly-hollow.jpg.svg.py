"""Firefly hollow: at night the fireflies stream out of an ancient hollow oak."""

from paint import air, canvas, foliage, land, lilies, plants, sky, trees, water, wonders
from paint.colour import Ramp
from paint.geometry import polygon, spline

HOLLOW = (128, 350)
HAZE = "#1c7470"
FIREFLY = "#e4f460"
LEAVES = Ramp("#020e14 #083030 #1c6844 #a4d060")
BARK = Ramp("#040c10 #142624 #3c5434 #c0c860")
EMBER = Ramp("#4c2c08 #c88418 #ffe060 #fffcd0")


def hollow():
    lip = [(92, 424), (84, 370), (100, 310), (130, 272), (158, 314), (174, 372), (166, 424)]
    canvas.glow(*HOLLOW, 200, "#d8d040", 0.55)
    canvas.fill(polygon(spline(lip)), canvas.radial(canvas.even(*map(EMBER, (1, 0.7, 0.35, 0))), 0.5, 0.72, 0.7))
    for edge in (lip[:4], lip[:2:-1]):
        trees.limb([(x, y, radius) for (x, y), radius in zip(edge, (11, 8, 7, 4))], BARK)


canvas.begin(4, light=HOLLOW)
sky.wash(310, "#04141e #0a3440 #166060 #2c907c")
canvas.glow(580, 200, 380, "#68d4b0", 0.55, 0.7)
lake = water.Lake(310, "#0c4c4c", "#02141a")

for base, radius, count, haze in ((310, 4, 24, 0.85), (320, 8, 12, 0.6)):
    with lake.standing(base):
        trees.thicket(base, radius, count, LEAVES.hazed(HAZE, haze), "#38a088")
        land.woods(base, 24, LEAVES.hazed(HAZE, haze))
    air.mist(base - 6, 24, "#48b498", 0.35)
foliage.canopy([(200, 30, 60), (450, 30, 56), (700, 40, 60), (950, 70, 80)], LEAVES.hazed(HAZE, 0.35).dimmed(0.5))
air.shafts(700, -140, (94, 118), 560, "#98f0d0", 0.16)
lake.sheen("#68d0a8")
with lake.standing(372):
    trees.trunk(836, 362, -40, 15, BARK.hazed(HAZE, 0.3), -20)
    land.bank(720, 1100, 372, 16, LEAVES.hazed(HAZE, 0.2))
    plants.fern(770, 368, 50, LEAVES.hazed(HAZE, 0.2))
with lake.standing(450):
    trees.trunk(984, 436, -40, 34, BARK, 20)
    land.bank(840, 1200, 450, 24, LEAVES, 13)
    plants.fern(900, 446, 76, LEAVES)
with lake.standing(446):
    trees.limb([(150, 230, 36), (220, 130, 26), (320, 70, 17), (460, 30, 8)], BARK)
    trees.limb([(100, 240, 38), (40, 140, 28), (-30, 80, 20)], BARK)
    trees.limb([(126, 434, 96), (124, 350, 76), (126, 250, 60), (130, 150, 42), (110, 60, 32), (120, -30, 28)], BARK)
    trees.roots(126, 436, 72, BARK, 8)
    hollow()
    land.bank(-140, 340, 446, 18, LEAVES, 12)
    for x, size in ((48, 30), (226, 26)):
        wonders.toadstools(x, 448, size, 3, EMBER, EMBER)
for x, length in ((24, 190), (226, 150), (262, 120), (330, 130), (400, 90), (780, 120), (880, 170), (925, 130)):
    foliage.vine(x, 50, length, LEAVES)
foliage.canopy([(-10, 50, 64), (150, 0, 54), (330, 14, 48), (500, -6, 36)], LEAVES, 9)
foliage.canopy([(740, -6, 36), (880, 14, 52), (1030, 44, 64)], LEAVES, 9)
lilies.raft(lake, 260, 540, 130, 36, 12, LEAVES, 34)
lilies.raft(lake, 760, 560, 110, 30, 9, LEAVES, 34)
plants.fern(30, 620, 170, LEAVES, 11)
plants.fern(990, 625, 170, LEAVES, 11)
air.swarm([HOLLOW, (220, 330), (250, 240), (190, 190), (290, 130), (520, 110), (760, 150), (900, 250)], 12, FIREFLY)
air.fireflies((0, 140, 1024, 590), 110, FIREFLY)
canvas.finish("#01080c", 0.55, 0.6)
