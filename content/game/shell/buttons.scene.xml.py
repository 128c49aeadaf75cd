"""The buttons that carry an icon and a word. A placement sets its children `icon` and `word`."""

from kit import tag
from layout import clip, image, scene, text


def button(name, material, width, height=72, size=24, broadcasts=True):
    """A button that `broadcasts` announces its own presses; the screen that holds any other listens for its click."""
    def face(suffix):
        return image(f"kit/{material}{suffix}.png", width=width, height=height, slice=29)

    zoom = min(size / 27, 1.25)
    margin = height / 3
    icon_end = margin + 38 * zoom
    frames = [tag("frame", face(suffix), label=label, stop="true") for label, suffix in (("out", ""), ("over", "-lit"))]
    return tag("symbol",
               *(frames if broadcasts else [face("")]),
               clip("icon", margin + 20 * zoom - width / 2, -1, name="icon", scale=zoom, pointer="false"),
               text("", "kitWord", (icon_end - margin) / 2, -1, width - icon_end - margin, height - 16, name="word",
                    size=size),
               name=name, class_="BtnClass" if broadcasts else None)


scene(
    button("playButton", "jade", 250, 96, size=46),
    button("continueButton", "jade", 280, 84, size=31),
    button("menuButton", "button", 196),
    button("wideButton", "button", 240, 64, size=21),
    button("visitSiteClip2", "button", 240, 64, size=21),
    button("plainButton", "button", 176, broadcasts=False),
    button("plainJadeButton", "jade", 176, broadcasts=False),
)
