"""The level chooser: a page of ten lily pads for each location, and a last frame without a page."""

import itertools
import math

from kit import tag
from layout import box, cell, clip, heading, image, scene, text

# The places of the ten pads. All lie below the horizon, on water that the locations leave open.
WIDE = [(146, 530), (292, 510), (438, 532), (584, 510), (730, 532), (870, 500),
        (796, 392), (650, 360), (502, 392), (356, 360)]
HOOK = [(200, 532), (354, 518), (506, 532), (660, 512), (815, 526),
        (800, 402), (682, 346), (556, 396), (436, 342), (346, 416)]
# For those whose landmark takes the left of the water.
SNAKE = [(428, 532), (578, 532), (728, 532), (872, 512), (790, 428), (640, 432), (490, 428),
         (548, 332), (690, 334), (830, 332)]

LOCATIONS = [
    ("Reed Shore", HOOK), ("Lily Pond", HOOK), ("Willow Bend", SNAKE), ("Firefly Hollow", HOOK),
    ("Mushroom Ring", WIDE), ("Old Boardwalk", SNAKE), ("Heron Flats", HOOK), ("Stilt Hut", WIDE),
    ("Sunken Ruins", WIDE), ("Rain Fen", HOOK), ("Cypress Maze", WIDE), ("Frozen Mere", HOOK),
    ("Crystal Grotto", HOOK), ("Aurora Bog", SNAKE), ("Moon Pool", WIDE), ("The Great Bloom", SNAKE),
]

MIDDLE = 360


def pad(look):
    return tag("group", cell("shell/art/pads.png", look, 140, 140, 0, -12), name="planet", pointer="false")


def level_icon():
    glint = clip("glint", 30, -52, tag("sway", property="scale", by=0.22, frames=50), scale=0.3, pointer="false")
    stars = (clip("ratingStar", x, y, name=f"star{number}", frame=2, scale=0.36, rotation=-x / 3, pointer="false")
             for number, (x, y) in enumerate(((-38, 38), (0, 46), (38, 38)), 1))
    return tag("symbol",
               tag("frame", pad(0), glint, label="current"),
               tag("frame", pad(1), label="completed"),
               tag("frame", pad(2), label="locked"),
               text("", "kitNumber", 0, 8, 110, 50, name="textBox1", size=38),
               text("", "kitNumber", 0, -4, 110, 60, name="textBox2", size=46, outlineWidth=4),
               *stars,
               clip("overlayer_55", name="overlayer"),
               name="levelIconClip")


def vine(start, end, bow):
    (x1, y1), (x2, y2) = start, end
    return image("shell/art/vine.png", (x1 + x2) / 2, (y1 + y2) / 2, scaleX=math.dist(start, end) / 200, scaleY=bow,
                 rotation=math.degrees(math.atan2(y2 - y1, x2 - x1)))


def page(index, location, places):
    first = 10 * index + 1
    far_to_near = sorted(enumerate(places, first), key=lambda entry: entry[1][1])
    pads = (clip("levelIconClip", *place, name=f"levelButton{level}") for level, place in far_to_near)
    return tag("frame",
               *(vine(start, end, bow) for start, end, bow in zip(places, places[1:], itertools.cycle((1, -1)))),
               *(image("shell/art/pool.png", x, y + 4) for x, y in places),
               box(512, 96, 200, 44, radius=14, fill="#0b1626e6", stroke="#f2c14e90", strokeWidth=1.5),
               text(f"Levels {first} – {first + 9}", "shellLabel", 512, 102, 190, 28, size=19, color="#fff6d8"),
               heading(location, 56),
               *pads)


scene(
    tag("symbol", box(0, -2, 132, 112, fill="#00000000"), name="overlayer_55"),
    level_icon(),
    tag("symbol",
        clip("LOCATIONBACKGROUNDS", 0, 600, name="bg"),
        clip("sceneBackClip", name="sceneBack", pointer="false"),
        tag("group", name="levelChooserHolder"),
        *(page(index, *location) for index, location in enumerate(LOCATIONS)),
        tag("frame"),
        clip("previousArrow", 70, MIDDLE, name="prevLoc", hand="true"),
        clip("nextArrow", 954, MIDDLE, name="nextLoc", hand="true"),
        clip("plainButton", 930, 50, tag("set", name="icon", frame="play"), tag("set", name="word", text="Next"),
             name="nextBTN", scale=0.88, hand="true"),
        name="levelChooserScreen", class_="LevelChooserScreen"),
)
