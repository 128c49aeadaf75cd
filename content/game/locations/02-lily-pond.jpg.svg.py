"""Lily pond: a red footbridge and a cherry tree in flower, on a spring morning."""

from random import uniform

from paint import air, canvas, creatures, foliage, land, lilies, plants, sky, timber, trees, water
from paint.colour import Ramp

HAZE = "#b4e0d8"
LEAVES = Ramp("#0a2c2c #1c5c3c #5ca040 #d8ec78")
PADS = Ramp("#083434 #1c6c48 #58ac4c #d0f088")
CHERRY = Ramp("#7c2c5c #d8689c #ffb4d0 #fff0f4")
BARK = Ramp("#1c1018 #44282c #886050 #e8c8a0")
ROCK = Ramp("#182830 #48605c #98a88c #f0f0c8")
PINK = Ramp("#d03878 #f880b0 #ffd0e0 #fffcec")
WHITE = Ramp("#a8b0d8 #e4e8f4 #ffffff #fff8c8")

canvas.begin(2, light=(640, -60))
sky.wash(270, "#3890dc #6cb8ec #b4e4f0 #f0f8dc")
canvas.glow(660, -40, 300, "#fffce0", 0.95)
sky.clouds([(420, 150, 170, 62), (760, 130, 190, 66), (130, 170, 150, 40)], "#ffffff", "#a4c4e4", -7,
           (0.012, 0.02))
lake = water.Lake(270, "#28a09c", "#06444c", 0.8)

with lake.standing(270):
    land.hills(270, 84, "#7cb8c4", HAZE)
    land.woods(270, 52, LEAVES.hazed("#8cc8bc", 0.62))
air.mist(268, 12, "#e8fce8", 0.45)
with lake.standing(292):
    land.woods(290, 130, LEAVES.hazed(HAZE, 0.28), (-40, 400))
    land.woods(290, 112, LEAVES.hazed(HAZE, 0.28), (660, 1060))
    trees.broadleaf(770, 288, 100, BARK.hazed(HAZE, 0.3), CHERRY.hazed(HAZE, 0.25), 3.5)
    land.bank(-100, 420, 292, 7, LEAVES.hazed(HAZE, 0.2), 8)
    land.bank(640, 1100, 292, 7, LEAVES.hazed(HAZE, 0.2), 8)
lake.sheen("#e8fff8")
lilies.raft(lake, 560, 316, 200, 16, 44, PADS.hazed(HAZE, 0.25))
with lake.standing(350):
    trees.broadleaf(950, 338, 220, BARK, LEAVES)
    land.bank(810, 1120, 350, 22, LEAVES)
    plants.flower_spikes(880, 350, 50, 52, 10, LEAVES, Ramp("#34248c #7c60dc #d4c0ff"))
with lake.standing(366):
    timber.footbridge(8, 292, 362, 52, Ramp("#2c0c18 #8c1c24 #e04830 #ffb078"))
    foliage.crown(352, 338, 30, 17, LEAVES, 5)
    land.bank(262, 410, 366, 16, LEAVES)
    land.boulder(296, 370, 24, 24, ROCK, LEAVES)
    land.bank(-90, 60, 366, 24, LEAVES)
    land.boulder(30, 372, 26, 26, ROCK, LEAVES)
air.shafts(680, -120, (100, 138), 640, "#fffcd0", 0.14)

tips = trees.bough([(-30, 150, 15), (40, 96, 11), (130, 62, 8), (230, 50, 5), (340, 22, 1)], BARK, 28, 2)
tips += trees.bough([(-20, 70, 9), (50, 24, 6), (160, 2, 2)], BARK, 28, 2)
tips += trees.bough([(-10, 140, 7), (30, 150, 5), (84, 140, 1)], BARK, 20, 2)
for x, y in tips:
    foliage.blossom(x, y, uniform(9, 17), CHERRY)

lilies.raft(lake, 800, 420, 220, 34, 34, PADS)
lilies.raft(lake, 130, 520, 230, 76, 40, PADS, 48)
lilies.raft(lake, 880, 550, 220, 56, 26, PADS, 48)
lilies.raft(lake, 500, 592, 160, 18, 6, PADS, 40)
for x, y, size, ramp in ((720, 412, 15, WHITE), (900, 428, 19, PINK), (60, 478, 25, WHITE), (280, 520, 27, PINK),
                         (800, 556, 32, WHITE), (930, 548, 42, PINK), (140, 556, 48, PINK)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS)
creatures.dragonfly(196, 452, 1, -30, "#1878d8")
foliage.drifting((20, 90, 460, 420), 44, CHERRY)
canvas.finish("#06282c", 0.35, 0.25)
