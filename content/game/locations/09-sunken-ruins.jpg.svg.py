"""Sunken ruins: the arches of a drowned abbey stand in clear green water."""

from paint import air, canvas, creatures, foliage, land, lilies, masonry, plants, sky, trees, water
from paint.colour import Ramp
from paint.geometry import spline

SUN = (420, 20)
HAZE = "#98d8d0"
STONE = Ramp("#10282c #486460 #b0b490 #fff8d0")
IVY = Ramp("#06201c #14503c #489848 #c8e878")
WHITE = Ramp("#d8a048 #fce090 #fffce8 #ffffff")

canvas.begin(9, light=SUN)
sky.wash(290, "#3c9cb0 #78c8c8 #c0ecd8 #ecf8d8")
canvas.glow(*SUN, 420, "#fffcd8", 0.9)
sky.clouds([(700, 110, 240, 50), (260, 170, 200, 34)], "#fffff0", "#9cd0d0", -6, (0.011, 0.022), 0.85)
lake = water.Lake(290, "#18b0a4", "#04404c", 0.9)

with lake.standing(290):
    land.hills(290, 70, "#94d0cc", "#c0e8d8")
    land.woods(290, 46, IVY.hazed(HAZE, 0.72))
with lake.standing(304):
    far = STONE.hazed(HAZE, 0.64)
    for x, standing in ((500, 1), (574, 1), (648, 0.3)):
        masonry.arch(x, 304, 26, 62, 11, far, standing)
    masonry.wall(404, 464, 304, [118, 150, 142, 126], 8, far)
    for y in (226, 276):
        canvas.fill(f"M428 {y}v-20q6 -14 12 0v20z", far(0))
    trees.leaves([(412, 190), (426, 160), (470, 232), (536, 226), (560, 206), (612, 236)], 9, IVY.hazed(HAZE, 0.6), 3.5)
    land.woods(304, 100, IVY.hazed(HAZE, 0.48), (-40, 400))
    land.woods(304, 110, IVY.hazed(HAZE, 0.48), (720, 1060))
air.mist(302, 14, "#e0fce8", 0.55)
lake.sheen("#e0fff0")
lake.glitter(*SUN, 60, "#f8ffe0", 70)
for x, y, angle, colour in ((410, 540, -14, "#ff8c48"), (486, 566, 196, "#fff0d8"), (580, 536, 168, "#ffa858")):
    creatures.carp(x, y, 1, angle, colour)
with lake.standing(356):
    masonry.column(760, 356, 70, 10, STONE.hazed(HAZE, 0.3), 8)
    masonry.column(340, 356, 46, 10, STONE.hazed(HAZE, 0.3), -10)
for x, y, radius in ((340, 356, 30), (760, 356, 30), (868, 420, 50), (976, 420, 50), (40, 446, 80), (230, 446, 90)):
    water.rings(x, y, radius, "#e0fff0")
with lake.standing(420):
    masonry.column(868, 420, 240, 18, STONE, 0, True)
    masonry.column(976, 420, 240, 18, STONE, 0, True)
    masonry.wall(834, 1040, 162, [20, 20, 40, 40, 60], 21, STONE)
    for x, length in ((850, 90), (900, 60), (925, 130), (950, 70), (1004, 170)):
        foliage.vine(x, 140, length, IVY)
    foliage.canopy([(880, 134, 15), (960, 116, 22), (1030, 104, 28)], IVY, 6)
    land.boulder(920, 424, 34, 24, STONE, IVY)
with lake.standing(446):
    masonry.wall(-20, 56, 446, [330, 310, 290], 19, STONE)
    masonry.wall(216, 296, 446, [150, 94, 56, 38], 19, STONE)
    masonry.arch(128, 446, 60, 220, 32, STONE)
    for x, y, length in ((80, 170, 120), (100, 146, 70), (150, 140, 56), (172, 166, 96),
                         (20, 160, 220), (212, 210, 130)):
        foliage.vine(x, y, length, IVY)
    foliage.canopy([(0, 130, 30), (56, 150, 22), (110, 108, 17)], IVY, 6)
    for creeper in ([(44, 434), (20, 360), (40, 280), (30, 200)], [(206, 436), (240, 390), (224, 320), (212, 280)]):
        trees.leaves(spline(creeper, 5), 11, IVY, 5.5)
    land.boulder(290, 450, 26, 20, STONE, IVY)
air.shafts(SUN[0], -80, (60, 128), 620, "#fffcd0", 0.2)
sky.birds(560, 50, 110, 7, "#ffffff")
with lake.standing(530):
    masonry.column(900, 530, 84, 24, STONE, 16)
    land.boulder(946, 536, 36, 30, STONE, IVY)
    plants.fern(976, 520, 56, IVY)
lilies.raft(lake, 150, 556, 190, 40, 20, IVY, 40)
lilies.raft(lake, 740, 570, 110, 26, 8, IVY, 36)
for x, y, size in ((220, 540, 22), (100, 566, 32), (760, 572, 22)):
    lilies.floating_lotus(lake, x, y, size, WHITE, IVY)
plants.rushes(1014, 620, 44, 150, 28, IVY, -10)
canvas.finish("#042428", 0.42, 0.25)
