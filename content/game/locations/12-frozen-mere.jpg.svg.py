"""Frozen mere: snowy firs and high peaks round a sheet of cracked ice."""

from paint import air, canvas, creatures, land, plants, sky, trees, water
from paint.colour import Ramp

SUN = (760, 176)
HAZE = "#c4d4f0"
SNOW = Ramp("#4c68ac #94b0e4 #dce8fc #fffcf4")
FIR = Ramp("#0a1834 #1c4058 #48808c")
ROCK = Ramp("#141c3c #3c4c78 #8494c0 #f0f0fc")
FROST = Ramp("#44486c #9c98b4 #f4ecec #ffffff")

canvas.begin(12, light=SUN)
sky.wash(300, "#2c58ac #6494d8 #b8ccf0 #fce0d8")
sky.sun(*SUN, 16, "#fff0d8")
sky.halo(*SUN, 118)
sky.clouds([(420, 70, 260, 26), (920, 60, 160, 22), (560, 190, 180, 16)], "#ffffff", "#b0c0e8", opacity=0.7)
lake = water.Lake(300, "#8cc4e8", "#1c5494", 0.3)

with lake.standing(300):
    for x, height, half_width in ((590, 90, 190), (950, 120, 220), (400, 140, 220), (190, 226, 280)):
        land.mountain(x, 300, height, half_width, Ramp("#30488c #5c7cc4 #b0bcec #ffe8e0"), "#a8bce8")
with lake.standing(304):
    land.pinewood(304, 34, "#6c8cbc", HAZE)
air.mist(302, 10, "#f4f4ff", 0.6)
lake.cracks("#f0faff", 44)
lake.glitter(*SUN, 26, "#fffcf0", 70)
with lake.standing(334):
    land.pinewood(326, 70, "#3c6090", HAZE, (-40, 310))
    land.pinewood(326, 64, "#3c6090", HAZE, (800, 1060))
    land.drift(-160, 380, 334, 16, SNOW)
    land.drift(740, 1200, 334, 16, SNOW)
with lake.standing(424):
    trees.fir(900, 406, 140, FIR, SNOW)
    trees.fir(986, 412, 270, FIR, SNOW)
    land.drift(800, 1240, 424, 28, SNOW)
with lake.standing(456):
    trees.fir(14, 440, 330, FIR, SNOW)
    land.drift(-240, 290, 456, 36, SNOW)
    canvas.glow(130, 447, 84, SNOW(0), 0.9, 0.08)
    creatures.stag(150, 446, 1.05, Ramp("#181830 #48303c #94644c #fce8d0"))
    plants.reeds(262, 458, 30, 54, 8, FROST, FROST)
plants.cattails(60, 596, 70, 130, 6, FROST, ROCK, 8)
land.drift(-200, 360, 612, 46, SNOW)
plants.reeds(960, 596, 90, 160, 11, FROST, FROST, -14)
land.drift(700, 1240, 614, 46, SNOW)
air.snowfall(240)
canvas.finish("#142864", 0.4, 0.18)
