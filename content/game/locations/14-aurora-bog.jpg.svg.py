"""Aurora bog: the northern lights wake the carvings on a circle of standing stones."""

from paint import air, canvas, land, masonry, plants, sky, trees, water
from paint.colour import Ramp

HAZE = "#1c6470"
RUNE = "#80ffd4"
PEAT = Ramp("#030a14 #102838 #28645c #88dca8")
ROCK = Ramp("#060c1c #1c2848 #486888 #b0f0dc")
DOWN = Ramp("#5c94a4 #b4e4dc #f4fff8")

canvas.begin(14, light=(520, 90))
sky.wash(310, "#06061e #101448 #182c64 #2c6488")
sky.stars(300, 480)
sky.aurora([(400, 240), (600, 204), (760, 226), (900, 184), (1100, 196)], 90, "#30d8c0", "#4858e0")
sky.aurora([(-120, 90), (100, 160), (280, 126), (420, 176), (600, 128), (760, 60)], 140, "#48f898", "#b040e0")
sky.aurora([(460, 50), (620, 84), (760, 128), (920, 84), (1140, 110)], 120, "#60f8a0", "#e050b0")
lake = water.Lake(310, "#10385c", "#040a20", 0.7)

with lake.standing(310):
    for x, height, half_width in ((300, 56, 200), (560, 40, 170), (860, 86, 230), (110, 40, 190)):
        land.mountain(x, 310, height, half_width, Ramp("#0c1844 #20406c #80c8cc"), "#204c74")
with lake.standing(315):
    land.pinewood(315, 24, "#0a2838", HAZE)
air.mist(314, 10, "#58b0c0", 0.3)
lake.sheen("#70f0c0")
for left, right, y, height in ((470, 570, 338, 6), (660, 780, 366, 10), (340, 430, 384, 10)):
    with lake.standing(y):
        plants.rushes(left + 50, y - 2, 16, height * 4, 24, PEAT.hazed(HAZE, 0.25))
        land.bank(left, right, y, height, PEAT.hazed(HAZE, 0.25), 6)
with lake.standing(404):
    trees.fir(1000, 392, 220, PEAT)
    trees.fir(944, 394, 140, PEAT)
    masonry.menhir(872, 398, 17, 84, ROCK, RUNE)
    land.bank(800, 1160, 404, 16, PEAT, 12)
with lake.standing(446):
    canvas.shine(116, 350, 150, RUNE, 0.6)
    for x, y, half_width, height in ((118, 426, 11, 76), (262, 436, 19, 104), (52, 434, 31, 200), (180, 434, 29, 200)):
        masonry.menhir(x, y, half_width, height, ROCK, RUNE)
    masonry.lintel(12, 222, 260, 46, ROCK)
    land.bank(-160, 330, 446, 24, PEAT, 12)
    land.boulder(180, 452, 22, 18, ROCK, PEAT)
    plants.cotton_grass(280, 448, 40, 36, 9, PEAT, DOWN)
land.bank(-160, 300, 612, 36, PEAT, 22)
land.bank(740, 1200, 614, 36, PEAT, 22)
plants.cotton_grass(80, 606, 130, 100, 22, PEAT, DOWN)
plants.cotton_grass(940, 608, 120, 104, 20, PEAT, DOWN)
air.fireflies((0, 240, 320, 460), 20, RUNE)
canvas.finish("#02040f")
