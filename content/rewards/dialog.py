"""The dialog that the three scenes of a rewarded video share. A module's manifest picks one orientation as its root."""

from game.shell.layout import box, clip, image, scene, text, well
from kit import tag

SCREENS = {"landscape": (1024, 600), "portrait": (600, 1024)}
LEFT, RIGHT = -120, 120


def _button_symbol(material):
    return tag("symbol",
               image(f"kit/{material}.png", width=232, height=72, slice=29),
               clip("icon", -74, -1, name="icon", scale=0.85, pointer="false"),
               text("", "kitWord", 16, -1, 156, 56, name="word", size=22),
               name=material)


class Dialog:
    """Places things from the middle of a screen. The host looks for named children in the root, so none is nested."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.x, self.y = width / 2, height / 2 + 20

    def body(self, **emblem):
        """The shade that blocks the game, the panel, the scene's own picture and the ribbon."""
        return (box(self.x, self.height / 2, self.width, self.height, fill="#050a14d8")
                + image("kit/panel.png", self.x, self.y + 68, width=560, height=344, slice=52)
                + tag("group", image("emblem.png"), x=self.x, y=self.y - 188, **emblem)
                + image("ribbon.png", self.x, self.y - 82))

    def heading(self, words):
        return text(words, "kitTitle", self.x, self.y - 89, 400, 52, size=32)

    def words(self, words, y, height, style="kitText", **attributes):
        return text(words, style, self.x, self.y + y, 460, height, valign="middle", wrap="true", **attributes)

    def well(self, y, height):
        return well(self.x, self.y + y, 476, height)

    def button(self, name, material, icon, word, x=0, **attributes):
        return clip(material, self.x + x, self.y + 170, tag("set", name="icon", frame=icon),
                    tag("set", name="word", text=word), name=name, hand="true", **attributes)


def dialog_scene(children):
    """Prints a scene with one symbol for each orientation. `children` gives their content from a `Dialog`."""
    scene(_button_symbol("button"), _button_symbol("jade"),
          *(tag("symbol", *children(Dialog(*size)), name=name) for name, size in SCREENS.items()))
