"""The level chooser: a page of ten lily pads for each location, and a last frame without a page."""

from kit import tag
from layout import box, cell, clip, heading, image, scene, text
from route import CENTRE, SIZE, along

LOCATIONS = [
    "Reed Shore", "Lily Pond", "Willow Bend", "Firefly Hollow", "Mushroom Ring", "Old Boardwalk", "Heron Flats",
    "Stilt Hut", "Sunken Ruins", "Rain Fen", "Cypress Maze", "Frozen Mere", "Crystal Grotto", "Aurora Bog",
    "Moon Pool", "The Great Bloom",
]
TRAILS = [("risingTrail", 1), ("fallingTrail", -1)]


def pad(look):
    return tag("group", cell("shell/art/pads.png", look, 150, 150, 0, -12), name="planet", pointer="false")


def level_icon():
    glow = image("shell/art/firefly.png", 0, -14, tag("sway", property="alpha", by=0.25, frames=60), width=200,
                 height=190, alpha=0.75, pointer="false")
    stars = (clip("ratingStar", x, y, name=f"star{number}", frame=2, scale=0.36, rotation=-x / 3, pointer="false")
             for number, (x, y) in enumerate(((-38, 38), (0, 46), (38, 38)), 1))
    return tag("symbol",
               tag("frame", glow, pad(0), label="current"),
               tag("frame", pad(1), label="completed"),
               tag("frame", pad(2), label="locked"),
               text("", "kitNumber", 0, 8, 110, 50, name="textBox1", size=38),
               text("", "kitNumber", 0, -4, 110, 60, name="textBox2", size=46, outlineWidth=4),
               *stars,
               clip("overlayer_55", name="overlayer"),
               name="levelIconClip")


def place(step, flip):
    x, y = along(step)
    return round(CENTRE[0] + x), round(CENTRE[1] + flip * y)


def trail(name, flip):
    lights = (image("shell/art/firefly.png", *place(gap + share / 10, flip))
              for gap in range(9) for share in range(3, 8))
    return tag("symbol", image("shell/trail.png", *CENTRE, width=SIZE[0], height=SIZE[1], scaleY=flip), *lights,
               name=name)


def page(index, location):
    """Every other page runs downhill, so that the trail comes in where it left the page before."""
    name, flip = TRAILS[index % 2]
    first = 10 * index + 1
    pads = (clip("levelIconClip", *place(step, flip), name=f"levelButton{first + step}") for step in range(10))
    return tag("frame",
               clip(name, pointer="false"),
               box(512, 96, 200, 44, radius=14, fill="#0b1626e6", stroke="#f2c14e90", strokeWidth=1.5),
               text(f"Levels {first} – {first + 9}", "shellLabel", 512, 102, 190, 28, size=19, color="#fff6d8"),
               heading(location, 56),
               *pads)


scene(
    tag("symbol", box(0, -2, 132, 112, fill="#00000000"), name="overlayer_55"),
    level_icon(),
    *(trail(name, flip) for name, flip in TRAILS),
    tag("symbol",
        clip("LOCATIONBACKGROUNDS", 0, 600, name="bg"),
        clip("sceneBackClip", name="sceneBack", pointer="false"),
        tag("group", name="levelChooserHolder"),
        *(page(index, location) for index, location in enumerate(LOCATIONS)),
        tag("frame"),
        clip("previousArrow", 70, CENTRE[1], name="prevLoc", hand="true"),
        clip("nextArrow", 954, CENTRE[1], name="nextLoc", hand="true"),
        clip("plainButton", 930, 50, tag("set", name="icon", frame="play"), tag("set", name="word", text="Next"),
             name="nextBTN", scale=0.88, hand="true"),
        name="levelChooserScreen", class_="LevelChooserScreen"),
)
