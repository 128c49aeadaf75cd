"""Heron flats: herons fish between the sandbars in the pale hour before sunrise."""

from paint import air, canvas, creatures, land, plants, sky, water
from paint.colour import Ramp
from paint.geometry import lerp

HAZE = "#f4c4cc"
SAND = Ramp("#383868 #8c74a0 #d8a8b4 #ffe8d4")
GRASS = Ramp("#1c2444 #405474 #94a098 #fce8c0")
ROCK = Ramp("#20203c #54507c #ac90ac #ffe0d0")
HERON = Ramp("#1c2040 #54649c #b0bce0 #fff8f4")

canvas.begin(7, light=(720, 240))
sky.wash(280, "#5468b8 #949cd8 #e4b8d8 #ffd0c0 #fff0c4")
sky.stars(110, 40)
canvas.glow(720, 270, 420, "#fff8d8", 0.9, 0.4)
sky.clouds([(170, 70, 260, 44), (620, 50, 240, 34), (900, 130, 220, 34), (480, 160, 220, 18)], "#ffe0d8", "#b498cc",
           4, (0.016, 0.05))
lake = water.Lake(280, "#a4a4dc", "#384484", 0.6)

with lake.standing(280):
    for x, height, half_width in ((330, 78, 190), (90, 118, 240), (960, 70, 200), (500, 36, 140)):
        land.mountain(x, 280, height, half_width, Ramp("#545ca4 #7c78bc #c8a0cc"), "#b49ccc")
with lake.standing(283):
    land.woods(283, 13, GRASS.hazed("#8c80b8", 0.75), (-40, 620))
air.mist(281, 8, "#ffe8dc", 0.7)
lake.glitter(720, 240, 60, "#fff8e0", 130)
lake.sheen("#fff0e8", opacity=0.25)
for left, right, y, height in ((520, 900, 300, 3), (160, 480, 316, 4), (700, 1100, 338, 7), (-260, 200, 366, 9),
                               (600, 860, 392, 6), (800, 1200, 436, 14)):
    haze = max(0, 0.55 - lake.nearness(y) * 1.2)
    grass = GRASS.hazed(HAZE, haze)
    with lake.standing(y):
        land.drift(left, right, y, height, SAND.hazed(HAZE, haze))
        land.bank(lerp(left, right, 0.25), lerp(left, right, 0.7), y - height * 0.5, height * 0.6, grass, 5 + height)
        plants.reeds(lerp(left, right, 0.5), y - height * 0.7, height * 5, height * 6, 12, grass, SAND)
for x, y, scale, facing, fishing in ((400, 330, 0.2, 1, True), (640, 346, 0.26, -1, False), (846, 500, 0.86, -1, True),
                                     (124, 492, 1.5, 1, False)):
    water.rings(x, y, 50 * scale, "#fff4ec")
    with lake.standing(y):
        creatures.heron(x, y, scale, HERON.hazed(HAZE, max(0, 0.5 - scale * 0.6)), facing, fishing)
sky.birds(800, 96, 130, 15, "#544c88", 1.1)
with lake.standing(584):
    land.drift(-200, 420, 584, 34, SAND)
    land.bank(-160, 190, 578, 26, GRASS, 20)
    for x, y, size in ((222, 580, 26), (262, 584, 14), (196, 586, 11), (300, 582, 6), (330, 584, 4)):
        land.boulder(x, y, size, size, ROCK)
plants.reeds(4, 610, 44, 220, 7, GRASS, SAND)
plants.flower_spikes(90, 606, 70, 80, 12, GRASS, Ramp("#543c90 #b080d0 #ffd8f0"))
plants.reeds(1000, 620, 70, 230, 14, GRASS, SAND, -14)
canvas.finish("#282458", 0.35, 0.2)
