"""Firefly hollow: at night the fireflies stream out of an ancient hollow oak."""

from random import uniform

from paint import air, canvas, foliage, land, lilies, plants, sky, trees, water, wonders
from paint.colour import Ramp
from paint.geometry import polygon, roughened, spline

HOLLOW = (150, 370)
HAZE = "#1c7470"
FIREFLY = "#e4f460"
LEAVES = Ramp("#020e14 #083030 #1c6844 #a4d060")
FERNS = Ramp("#020e14 #0c4038 #388c50 #c8e870")
BARK = Ramp("#040c10 #142624 #3c5434 #c0c860")
EMBER = Ramp("#281804 #b07c18 #ffe060 #fffcd0")


def hollow():
    """A ragged opening, with the rotten heartwood inside lit by the swarm."""
    mouth = polygon(roughened([(66, 432), (62, 384), (80, 340), (112, 322), (128, 296), (150, 326), (182, 346),
                               (194, 392), (190, 432)], 0.13, 3))
    canvas.shine(*HOLLOW, 190, "#b0b030", 0.5)
    with canvas.clipped(mouth):
        canvas.fill(mouth, EMBER(0))
        for x in range(56, 204, 16):
            trees.limb([(x, 440, 10), (x + uniform(-4, 4), 360, 9), (x * 0.7 + 38, 280, 7)], EMBER.dimmed(0.5))
        canvas.shine(132, 404, 110, EMBER(0.62))
        with canvas.blurred(5):
            canvas.stroke(mouth, BARK(0), 15, 0.8)
    for lip in ([(58, 436, 11), (60, 384, 8), (80, 338, 7), (112, 316, 6), (126, 280, 0)],
                [(198, 436, 11), (196, 390, 8), (182, 344, 7), (150, 320, 6), (130, 276, 0)]):
        trees.limb(lip, BARK)
    wonders.toadstools(130, 430, 44, 4, EMBER, EMBER)
    air.fireflies((84, 336, 176, 410), 30, FIREFLY)


canvas.begin(4, light=(420, 260))
sky.wash(310, "#04141e #0a3440 #166060 #2c907c")
canvas.glow(580, 200, 380, "#68d4b0", 0.55, 0.7)
lake = water.Lake(310, "#0c4c4c", "#02141a")

for base, radius, count, haze in ((310, 4, 24, 0.8), (320, 9, 12, 0.56)):
    with lake.standing(base):
        trees.thicket(base, radius, count, "#04242c", 1 - haze)
        land.woods(base, 24, LEAVES.hazed(HAZE, haze))
    air.mist(base - 6, 24, "#48b498", 0.35)
foliage.canopy([(200, 30, 60), (450, 30, 56), (700, 40, 60), (950, 70, 80)], LEAVES.hazed(HAZE, 0.35).dimmed(0.5))
air.shafts(700, -140, (94, 118), 560, "#98f0d0", 0.16)
air.fireflies((260, 220, 860, 330), 40, "#a0e880")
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
    trees.limb([(116, 270, 30), (166, 204, 32), (214, 150, 27), (262, 84, 20), (350, 56, 13), (460, 10, 6)], BARK)
    trees.limb([(116, 250, 34), (40, 140, 28), (-30, 80, 20)], BARK)
    trees.limb([(126, 434, 96), (124, 350, 76), (112, 250, 58), (134, 150, 44), (110, 60, 32), (120, -30, 28)], BARK)
    trees.roots(126, 436, 72, BARK, 8)
    hollow()
    trees.leaves(spline([(30, 410), (58, 330), (72, 260), (104, 190)], 4), 11, FERNS, 5.5)
    land.bank(-140, 340, 446, 18, LEAVES, 12)
    for x, size in ((30, 30), (236, 26)):
        wonders.toadstools(x, 448, size, 3, EMBER, EMBER)
for x, length in ((24, 190), (226, 150), (262, 120), (330, 130), (400, 90), (780, 120), (880, 170), (925, 130)):
    foliage.vine(x, 20, length + 30, LEAVES)
foliage.canopy([(-10, 50, 64), (150, 0, 54), (330, 14, 48), (500, -6, 36)], LEAVES, 9)
foliage.canopy([(740, -6, 36), (880, 14, 52), (1030, 44, 64)], LEAVES, 9)
lilies.raft(lake, 260, 540, 130, 36, 12, LEAVES, 34)
lilies.raft(lake, 760, 560, 110, 30, 9, LEAVES, 34)
plants.fern(30, 610, 170, FERNS, 11)
plants.fern(990, 615, 170, FERNS, 11)
air.swarm([HOLLOW, (220, 330), (250, 240), (190, 190), (290, 130), (520, 110), (760, 150), (900, 250)], 11, FIREFLY, 40)
air.fireflies((0, 140, 1024, 590), 110, FIREFLY)
canvas.finish("#01080c", 0.55, 0.6)
