"""The level chooser: a page of ten lily pads for each location, and a last frame without a page."""

import itertools
import math

from kit import tag
from layout import box, clip, heading, image, scene, text

# The places of the ten pads. All lie below the horizon, on water that the locations leave open, and clear of the page
# arrows even when the current level's pad is raised, and no open pad reaches under another pad.
WIDE = [(220, 528), (366, 508), (512, 528), (658, 508), (804, 528),
        (804, 414), (658, 378), (512, 404), (366, 374), (220, 412)]
HOOK = [(220, 530), (362, 514), (504, 530), (646, 512), (790, 526),
        (804, 406), (666, 350), (528, 392), (390, 346), (252, 406)]
# For those whose landmark takes the left of the water.
SNAKE = [(396, 530), (532, 530), (668, 530), (804, 526), (736, 421), (600, 424), (464, 421),
         (464, 316), (600, 318), (736, 314)]

LOCATIONS = [
    ("Reed Shore", HOOK), ("Lily Pond", HOOK), ("Willow Bend", SNAKE), ("Firefly Hollow", HOOK),
    ("Mushroom Ring", WIDE), ("Old Boardwalk", SNAKE), ("Heron Flats", SNAKE), ("Stilt Hut", SNAKE),
    ("Sunken Ruins", WIDE), ("Rain Fen", HOOK), ("Cypress Maze", WIDE), ("Frozen Mere", SNAKE),
    ("Crystal Grotto", HOOK), ("Aurora Bog", SNAKE), ("Moon Pool", WIDE), ("The Great Bloom", SNAKE),
]

MIDDLE = 360


# The part of each cell of the pads' picture that the art draws on, as (left, top, width, height), for the current,
# completed and locked looks. Each look shows only that part, so that a pad's bounds are what it shows.
DRAWN = [(6, 10, 128, 124), (0, 33, 140, 106), (0, 29, 140, 110)]
CELL = 140
# The middle of a cell lies this far above the button's origin.
CELL_RISE = 12
STARS = [(-38, 38), (0, 46), (38, 38)]
STAR_SIZE, STAR_SCALE = 128, 0.36
# The overlay's own square, which each look stretches over what it draws.
HIT_SIZE = 100


def drawn_box(look):
    """The extent of a look's picture, as (left, top, right, bottom) about the button's origin."""
    left, top, width, height = DRAWN[look]
    x, y = left - CELL / 2, top - CELL / 2 - CELL_RISE
    return x, y, x + width, y + height


def star_rotation(x):
    return -x / 3


def star_box(x, y):
    """What a star at (x, y) covers, turned as it is."""
    turn = math.radians(star_rotation(x))
    half = STAR_SIZE * STAR_SCALE / 2 * (abs(math.cos(turn)) + abs(math.sin(turn)))
    return x - half, y - half, x + half, y + half


def united(*boxes):
    return (min(box[0] for box in boxes), min(box[1] for box in boxes), max(box[2] for box in boxes),
            max(box[3] for box in boxes))


def pad(look):
    left, top, width, height = DRAWN[look]
    x1, y1, x2, y2 = drawn_box(look)
    picture = image("shell/art/pads.png", (x1 + x2) / 2, (y1 + y2) / 2,
                    crop=f"{look * CELL + left} {top} {width} {height}", width=width, height=height)
    return tag("group", picture, name="planet", pointer="false")


def hit_box(left, top, right, bottom):
    """The overlay over what a look draws, so that a click anywhere on it lands on the button and nowhere else."""
    return clip("overlayer_55", (left + right) / 2, (top + bottom) / 2, name="overlayer",
                scaleX=(right - left) / HIT_SIZE, scaleY=(bottom - top) / HIT_SIZE)


def level_icon():
    glint = clip("glint", 30, -52, tag("sway", property="scale", by=0.22, frames=50), scale=0.3, pointer="false")
    stars = (clip("ratingStar", x, y, name=f"star{number}", frame=2, scale=STAR_SCALE, rotation=star_rotation(x),
                  pointer="false")
             for number, (x, y) in enumerate(STARS, 1))
    return tag("symbol",
               tag("frame", pad(0), glint, hit_box(*drawn_box(0)), label="current"),
               tag("frame", pad(1), hit_box(*united(drawn_box(1), *(star_box(*star) for star in STARS))),
                   label="completed"),
               tag("frame", pad(2), hit_box(*drawn_box(2)), label="locked"),
               text("", "kitNumber", 0, 8, 110, 50, name="textBox1", size=38),
               text("", "kitNumber", 0, -4, 110, 60, name="textBox2", size=46, outlineWidth=4),
               *stars,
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
    tag("symbol", box(0, 0, HIT_SIZE, HIT_SIZE, fill="#00000000"), name="overlayer_55"),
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
