"""Reed shore: a rowing boat waits among the reeds at sunrise."""

from paint import air, canvas, land, lilies, plants, sky, timber, water
from paint.colour import Ramp

SUN = (212, 236)
HAZE = "#f4b48c"
REEDS = Ramp("#101c22 #2c4430 #7c8438 #f8d878")
PLUMES = Ramp("#7c4c40 #d8986c #ffe8b8")
PADS = Ramp("#081c28 #1c4440 #487450 #d8c878")
WOOD = Ramp("#1c1018 #54302c #a8683c #ffd090")

canvas.begin(1, light=SUN)
sky.wash(290, "#285c94 #5890b4 #b4b8b4 #fcc08c #ff9c64")
sky.sun(*SUN, 24, "#ffc060")
sky.clouds([(130, 70, 220, 44), (560, 120, 260, 42), (900, 60, 230, 60), (850, 190, 240, 22), (380, 196, 170, 12)],
           "#ffe0b0", "#a07c9c", 5)
lake = water.Lake(290, "#4c8ca4", "#0c3048")

with lake.standing(290):
    land.hills(290, 52, "#b88ca0", HAZE)
    land.hills(290, 30, "#9c7c94", HAZE)
with lake.standing(295):
    land.woods(295, 26, REEDS.hazed("#c08c84", 0.7), (300, 1060))
    land.woods(295, 30, REEDS.hazed("#d89874", 0.7), (-40, 150))
air.mist(293, 11, "#ffd8a8", 0.6)
air.shafts(*SUN, (-170, -10), 420, "#fff0c0", 0.13)
lake.glitter(*SUN, 36, "#fff4c8")
lake.sheen("#ffe0b8")
with lake.standing(322):
    land.woods(320, 84, REEDS.hazed("#8c7484", 0.48), (740, 1060))
    land.bank(640, 1100, 322, 8, REEDS.hazed(HAZE, 0.35), 12)
for x, y, spread, height, haze in ((470, 318, 50, 20, 0.5), (30, 350, 90, 58, 0.3), (700, 362, 50, 40, 0.3),
                                   (930, 410, 120, 100, 0.14)):
    with lake.standing(y):
        plants.reeds(x, y, spread, height, spread // 2, REEDS.hazed(HAZE, haze), PLUMES)
air.mist(335, 12, "#ffd0a8", 0.25)
sky.birds(400, 90, 110, 11, "#4c3c5c")

with lake.standing(462):
    timber.lamp_post(92, 462, 140, WOOD)
with lake.standing(484):
    timber.post(286, 484, 70, 6.5, WOOD, 4)
    timber.post(301, 484, 44, 5, WOOD, 6)
with lake.standing(496):
    timber.boat(150, 494, 1.08, WOOD, Ramp("#0c2830 #1c6c74 #68c4b4"))
    timber.rope((262, 444), (289, 428), 12, WOOD)
water.rings(290, 485, 40, "#ffe0b8")
lilies.raft(lake, 720, 566, 150, 26, 14, PADS, 30)
lilies.raft(lake, 330, 580, 90, 16, 6, PADS, 28)
plants.reeds(-12, 615, 50, 440, 12, REEDS, PLUMES)
plants.rushes(110, 620, 100, 90, 44, REEDS)
plants.reeds(990, 620, 100, 400, 17, REEDS, PLUMES, -14)
plants.cattails(880, 620, 70, 150, 6, REEDS, WOOD, -8)
air.fireflies((20, 240, 420, 520), 22, "#ffe8a8")
canvas.finish("#1c1430", 0.4)
