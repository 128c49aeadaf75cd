"""The level chooser: a page of ten lily pads for each location, and a last frame without a page."""

import math

from kit import tag
from layout import box, cell, clip, heading, image, scene, text

LOCATIONS = [
    "Reed Shore", "Lily Pond", "Willow Bend", "Firefly Hollow", "Mushroom Ring", "Old Boardwalk", "Heron Flats",
    "Stilt Hut", "Sunken Ruins", "Rain Fen", "Cypress Maze", "Frozen Mere", "Crystal Grotto", "Aurora Bog",
    "Moon Pool", "The Great Bloom",
]

MIDDLE = 360

# The places of the ten pads. The vine that leaves a pad bows to its left (1) or to its right (-1).
ROUTES = [
    [(205, 505, -1), (415, 520, 1), (630, 520, -1), (810, 430, -1), (625, 362, 1),
     (405, 355, 1), (214, 288, 1), (395, 202, -1), (610, 205, 1), (818, 212, 0)],
    [(208, 515, 1), (215, 345, 1), (305, 202, 1), (490, 235, -1), (410, 385, -1),
     (520, 520, -1), (710, 500, -1), (620, 350, 1), (700, 202, 1), (815, 345, 0)],
]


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


def page(index, location):
    """Each route serves two pages, the second time upside down."""
    route = ROUTES[index // 2 % len(ROUTES)]
    flip = -1 if index % 2 else 1
    places = [(x, MIDDLE + flip * (y - MIDDLE)) for x, y, _ in route]
    first = 10 * index + 1
    pads = (clip("levelIconClip", *place, name=f"levelButton{level}") for level, place in enumerate(places, first))
    return tag("frame",
               *(vine(start, end, flip * bow) for start, end, (_, _, bow) in zip(places, places[1:], route)),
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
        *(page(index, location) for index, location in enumerate(LOCATIONS)),
        tag("frame"),
        clip("previousArrow", 70, MIDDLE, name="prevLoc", hand="true"),
        clip("nextArrow", 954, MIDDLE, name="nextLoc", hand="true"),
        clip("plainButton", 930, 50, tag("set", name="icon", frame="play"), tag("set", name="word", text="Next"),
             name="nextBTN", scale=0.88, hand="true"),
        name="levelChooserScreen", class_="LevelChooserScreen"),
)
