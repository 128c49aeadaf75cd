"""Old boardwalk: lamps lead between autumn birches into the fog."""

from paint import air, canvas, foliage, land, plants, sky, timber, trees, water
from paint.colour import Ramp

SUN = (600, 170)
HAZE = "#e8c098"
AMBER = Ramp("#2c1010 #8c3414 #e88420 #ffdc68")
RUSSET = Ramp("#240c14 #741c1c #cc4820 #ffa048")
SEDGE = Ramp("#1c1010 #54341c #a87830 #f8d078")
BIRCH = Ramp("#6c5454 #b8a08c #f0e0c4 #fffcec")
WOOD = Ramp("#180e10 #4c3028 #987050 #f8d8a0")

canvas.begin(6, light=SUN)
sky.wash(270, "#64809c #b8a8a0 #f0cc9c #f8dcac")
sky.sun(*SUN, 19, "#ffe0a0")
sky.clouds([(420, 60, 260, 36), (760, 110, 220, 26)], "#ffe8c4", "#b09890", opacity=0.6)
lake = water.Lake(270, "#7c7868", "#141c24")

with lake.standing(270):
    land.pinewood(270, 70, "#c8a894", HAZE)
air.mist(262, 20, "#fce0b4", 0.7)
with lake.standing(284):
    land.woods(284, 100, AMBER.hazed(HAZE, 0.6), (-40, 470))
    land.woods(284, 90, RUSSET.hazed(HAZE, 0.6), (660, 1060))
air.mist(284, 16, "#fce0b4", 0.6)
lake.glitter(*SUN, 34, "#fff0c8", 110)
lake.sheen("#f8dcb0")
with lake.standing(326):
    trees.broadleaf(88, 318, 170, WOOD.dimmed(0.6).hazed(HAZE, 0.3), RUSSET.hazed(HAZE, 0.28))
    trees.birch(256, 320, 190, BIRCH, AMBER.hazed(HAZE, 0.3), 14)
    trees.birch(800, 320, 200, BIRCH, AMBER.hazed(HAZE, 0.3), -14)
    land.bank(-100, 330, 326, 14, SEDGE.hazed(HAZE, 0.3))
    land.bank(730, 1100, 326, 14, SEDGE.hazed(HAZE, 0.3))
air.mist(330, 14, "#f4d4a8", 0.35)
air.shafts(*SUN, (20, 165), 520, "#fff0c0", 0.12)
with lake.standing(420):
    for x, height, lean in ((900, 380, -30), (958, 440, 6), (1004, 400, 30)):
        trees.birch(x, 410, height, BIRCH, AMBER, lean, 6.5)
    land.bank(820, 1200, 420, 22, SEDGE, 16)
with lake.standing(400):
    trees.birch(22, 394, 420, BIRCH, AMBER, 24, 6.5)
    land.bank(-140, 110, 400, 18, SEDGE, 16)
with canvas.group(transform="scale(1 0.4)"):
    foliage.drifting((380, 1150, 1000, 1500), 70, AMBER, 15)
timber.boardwalk(lake, [(540, 282), (470, 298), (484, 322), (390, 358), (270, 416), (206, 500), (230, 640)],
                 (3, 9, 13), WOOD, HAZE)
plants.cattails(985, 620, 90, 170, 8, SEDGE, WOOD, -10)
plants.rushes(0, 620, 40, 140, 26, SEDGE, 10)
foliage.drifting((0, 80, 1024, 590), 44, AMBER, 7)
canvas.finish("#28120c", 0.5, 0.3)
