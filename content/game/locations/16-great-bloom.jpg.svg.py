"""The great bloom: at the heart of the marsh a giant lotus opens, and jewels rise from it."""

from paint import air, canvas, foliage, land, lilies, plants, sky, trees, water, wonders
from paint.colour import Ramp

HEART = (200, 290)
HAZE = "#8054a4"
LEAVES = Ramp("#0c0a28 #20285c #387084 #c0e0a8")
PADS = Ramp("#061430 #0c5058 #2c9c74 #e0f098")
BLOOM = Ramp("#90188c #f0509c #ffb0b0 #fff4c0")
GOLD = Ramp("#d85830 #ffa848 #ffe8a0 #fffcec")
WHORLS = ((13, 4, 1.08), (10, 30, 1.04), (9, 45, 1), (7, 60, 0.94), (5, 73, 0.8))
JEWELS = [Ramp(f"#20104c {colour} #ffffff") for colour in ("#ff4870", "#38a0ff", "#40e080", "#ffc830", "#b060ff")]

canvas.begin(16, light=HEART)
sky.wash(310, "#0c1048 #202078 #50349c #b85ca8 #ffb090")
sky.stars(220, 260)
sky.clouds([(620, 170, 260, 40), (940, 100, 200, 56), (60, 110, 180, 40)], "#f8b0b8", "#483088", 5)
canvas.glow(*HEART, 440, "#ffd088", 0.95)
lake = water.Lake(310, "#3c3094", "#0a0e38")

with lake.standing(310):
    for x, height, half_width in ((560, 60, 170), (760, 96, 200), (980, 70, 170)):
        land.mountain(x, 310, height, half_width, Ramp("#402c8c #7048a4 #f0a8b0"), "#a868ac")
with lake.standing(315):
    land.woods(315, 32, LEAVES.hazed(HAZE, 0.66))
air.mist(313, 13, "#ffb8b8", 0.5)
air.shafts(*HEART, (-178, -2), 560, "#fff0b8", 0.3, 34)
lake.sheen("#ffc0c0")
lake.glitter(*HEART, 90, "#ffe8b0")
lilies.raft(lake, 700, 362, 240, 22, 34, PADS.hazed(HAZE, 0.3))
for x, y, size in ((560, 356, 11), (690, 350, 10), (790, 374, 15)):
    lilies.floating_lotus(lake, x, y, size, GOLD, PADS, 0.5)
with lake.standing(400):
    trees.broadleaf(976, 390, 270, LEAVES.dimmed(0.6), BLOOM.hazed("#40206c", 0.4))
    land.bank(860, 1180, 400, 18, LEAVES, 12)
for x, y, radius in ((30, 424, 120), (370, 428, 110), (100, 470, 130), (290, 474, 126)):
    lilies.pad(x, y, radius, PADS, 0.24)
with lake.standing(448):
    lilies.lotus(HEART[0], 414, 200, BLOOM, 0.6, WHORLS)
air.swarm([HEART, (170, 200), (250, 130), (190, 70), (360, 40), (520, 90), (700, 40), (900, 60)], 11, "#ffe090")
for (x, y, radius), ramp in zip(((200, 130, 27), (104, 172, 19), (310, 164, 17), (92, 72, 15), (290, 56, 14)), JEWELS):
    wonders.jewel(x, y, radius, (x - HEART[0]) / 5, ramp)
lilies.raft(lake, 150, 566, 200, 36, 14, PADS, 46)
lilies.raft(lake, 850, 530, 200, 64, 24, PADS, 46)
for x, y, size, ramp in ((780, 506, 24, BLOOM), (900, 552, 42, GOLD), (110, 570, 32, GOLD)):
    lilies.floating_lotus(lake, x, y, size, ramp, PADS, 0.5)
plants.bellflowers(1004, 616, 44, 130, 5, LEAVES, GOLD)
foliage.drifting((300, 80, 1024, 480), 36, BLOOM, 8)
air.fireflies((0, 160, 1024, 580), 70, "#ffe090", "#ffb0e0")
canvas.finish("#0c0428", 0.5, 0.3)
