"""Mushroom ring: giant toadstools light a violet wood, and small ones stand in a ring round a pool."""

from paint import air, canvas, creatures, foliage, land, plants, sky, trees, water, wonders
from paint.colour import Ramp
from paint.geometry import step

HAZE = "#84409c"
LEAVES = Ramp("#0c0620 #281450 #4c388c #a488e0")
MOSS = Ramp("#080a24 #182454 #286c88 #80e8d4")
RED = Ramp("#380838 #a01858 #f85080 #ffc0a8")
BLUE = Ramp("#101458 #1c58b8 #30c0e8 #c0fff4")
AMBER = Ramp("#481038 #b84028 #f8a038 #fff0a8")
FLESH = Ramp("#40245c #b078a8 #f8c8c8 #fff8e0")

canvas.begin(5, light=(480, 230))
sky.wash(290, "#180c3c #40206c #94409c #f080a8")
canvas.glow(540, 250, 340, "#ffb0c0", 0.6, 0.6)
lake = water.Lake(290, "#542888", "#100828")

for base, radius, count, haze in ((290, 4, 18, 0.85), (304, 11, 9, 0.55)):
    with lake.standing(base):
        trees.thicket(base, radius, count, "#200c48", 1.05 - haze)
        land.woods(base, 22, LEAVES.hazed(HAZE, haze))
    air.mist(base - 4, 20, "#e888c0", 0.35)
with lake.standing(316):
    for x, height, radius, lean in ((350, 84, 38, 10), (690, 66, 32, -8), (744, 104, 44, 8)):
        wonders.toadstool(x, 316, height, radius, RED.hazed(HAZE, 0.6), FLESH.hazed(HAZE, 0.6), lean)
    land.bank(-100, 440, 316, 10, MOSS.hazed(HAZE, 0.5), 8)
    land.bank(620, 1100, 316, 10, MOSS.hazed(HAZE, 0.5), 8)
foliage.canopy([(-10, 30, 60), (250, 0, 46), (520, -14, 36), (780, 0, 46), (1030, 30, 64)], LEAVES, 8)
for x, length in ((300, 90), (350, 60), (720, 80), (800, 110), (1000, 130)):
    foliage.vine(x, 20, length, LEAVES)
lake.sheen("#f8a8d8")

with lake.standing(410):
    wonders.toadstool(960, 400, 210, 92, BLUE, FLESH, -26)
    wonders.toadstool(872, 404, 92, 48, AMBER, FLESH, -16)
    land.bank(800, 1200, 410, 22, MOSS, 12)
with lake.standing(430):
    wonders.toadstool(92, 420, 240, 122, RED, FLESH, 36)
    wonders.toadstool(176, 424, 112, 56, BLUE, FLESH, 22)
    wonders.toadstool(36, 424, 90, 44, AMBER, FLESH, -10)
    land.bank(-180, 250, 430, 24, MOSS, 12)
    plants.fern(128, 424, 50, MOSS)
canvas.shine(520, 466, 330, "#38b8f0", 0.7, 0.34)
water.rings(520, 466, 250, "#a0f0ff", 5)
ring = [step(0, 0, 360 * i / 19 + 4, 1) for i in range(19)]
for dx, dy in sorted(ring, key=lambda spot: spot[1]):
    x, y, size = 520 + dx * (290 + 36 * dy), 468 + dy * 104, 36 + 16 * dy
    with lake.standing(y):
        wonders.toadstools(x, y - 2, size, 3, BLUE, FLESH)
        land.bank(x - size, x + size, y, size * 0.16, MOSS, size * 0.24)
plants.fern(20, 620, 150, MOSS)
plants.fern(1004, 620, 150, MOSS)
for x, size in ((90, 84), (930, 76)):
    wonders.toadstools(x, 596, size, 4, RED, FLESH)
    land.bank(x - 150, x + 130, 612, 24, MOSS, 18)
creatures.moth(268, 232, 0.8, 20, BLUE)
creatures.moth(826, 130, 0.7, -25, BLUE)
air.fireflies((0, 100, 1024, 560), 90, "#ff9cd0", "#80f0ff")
canvas.finish("#08041c")
