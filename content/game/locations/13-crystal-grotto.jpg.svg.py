"""Crystal grotto: amethysts and aquamarines light a flooded cave."""

from random import uniform

from paint import air, canvas, land, sky, water, wonders
from paint.colour import Ramp

HAZE = "#2c5ca4"
ROCK = Ramp("#06061c #242458 #505ca8 #a8c8f8")
AMETHYST = Ramp("#240c5c #7028c0 #c870f8 #ffe8ff")
AQUA = Ramp("#082860 #1078c0 #48dcf0 #e8ffff")
ROSE = Ramp("#480c48 #c02c80 #ff88b8 #fff0e8")


def roof(edge, size, ramp):
    """Stalactites, and the crags they hang from: a cliff upside down."""
    for x in range(-10, 1040, size // 2):
        depth = edge * (0.3 + 0.7 * ((x - 540) / 512) ** 2)
        length = size + uniform(0.15, 1) ** 2 * (depth + size)
        land.dripstone(x + uniform(-9, 9), depth - size, length, size * 0.42, ramp)
    with canvas.group(transform="scale(1 -1)"):
        land.cliff([(-40, -edge), (250, -edge * 0.52), (540, -edge * 0.3), (800, -edge * 0.5), (1064, -edge)], 40, size,
                   ramp)


canvas.begin(13, light=(540, 220))
sky.wash(310, "#101c50 #1c4088 #2c74b4 #48a8d0")
canvas.glow(540, 210, 320, "#a0f0ff", 0.8)
lake = water.Lake(310, "#1058a0", "#060a2c", 0.8)

with lake.standing(310):
    far = ROCK.hazed("#3884c0", 0.7)
    land.cliff([(-40, 60), (300, 110), (460, 170), (560, 150), (720, 120), (1064, 60)], 310, 52, far)
    water.waterfall(548, 160, 312, 40, Ramp("#3c94d0 #a0e8f8 #ffffff"))
    for x, size in ((420, 44), (664, 52)):
        wonders.crystals(x, 310, size, 5, AQUA.hazed(HAZE, 0.3))
air.mist(306, 18, "#80d8f4", 0.5)
roof(170, 34, ROCK.hazed(HAZE, 0.55))
air.shafts(600, -60, (84, 112), 480, "#c0f4ff", 0.2)
lake.glitter(548, 260, 40, "#d0f8ff", 120)
lake.sheen("#78c8ff")
with lake.standing(352):
    middle = ROCK.hazed(HAZE, 0.3)
    land.cliff([(-40, 60), (60, 130), (170, 250), (330, 340)], 352, 46, middle)
    land.cliff([(720, 340), (850, 260), (950, 140), (1064, 60)], 352, 46, middle)
    for x, height in ((300, 90), (336, 50), (750, 80)):
        land.dripstone(x, 352, -height, height * 0.18, middle)
    wonders.crystals(800, 350, 70, 6, ROSE)
roof(96, 44, ROCK)
for x, size, angle, ramp in ((190, 110, 80, AQUA), (870, 116, 104, AMETHYST)):
    wonders.crystals(x, -6, size, 7, ramp, angle)
with lake.standing(452):
    wonders.crystals(944, 436, 200, 9, AQUA, -98)
    land.cliff([(820, 446), (900, 420), (1064, 400)], 452, 30, ROCK)
    for x, y, size in ((890, 458, 20), (960, 462, 28), (1020, 458, 24), (800, 456, 9)):
        land.boulder(x, y, size, size, ROCK)
with lake.standing(470):
    wonders.crystals(104, 450, 280, 11, AMETHYST, -84)
    land.cliff([(-40, 410), (120, 434), (260, 462)], 470, 30, ROCK)
    wonders.crystals(226, 468, 60, 5, AQUA, -74)
    for x, y, size in ((20, 480, 30), (96, 478, 22), (170, 480, 26), (232, 478, 18), (282, 476, 9)):
        land.boulder(x, y, size, size * 0.9, ROCK)
wonders.crystals(50, 596, 100, 6, AQUA, -74)
land.cliff([(-40, 550), (100, 578), (260, 604)], 630, 40, ROCK)
wonders.crystals(900, 600, 84, 6, ROSE, -100)
land.cliff([(760, 606), (920, 580), (1064, 540)], 630, 40, ROCK)
air.fireflies((0, 100, 1024, 560), 70, "#a0e8ff", "#e0a8ff")
canvas.finish("#030314")
