"""Overlay descriptions (docs/promotion.md) as Python expressions, and the corner panel that three overlays share."""

from xml.sax.saxutils import quoteattr

from kit import CREAM, GOLD, GOLD_DARK

WIDTH, HEIGHT = 450, 135
MIST = "#a9cfc9"


def element(name, /, *children, **attributes):
    written = "".join(f" {key}={quoteattr(str(value))}" for key, value in attributes.items())
    return f"<{name}{written}>\n{''.join(children)}</{name}>\n" if children else f"<{name}{written}/>\n"


def promotion(*children):
    print(element("promotion", *children), end="")


def _number(colour):
    return colour.replace("#", "0x")


def fill(x, y, width, height, colour, **more):
    return element("item", type="static", medium="rectFilled", x=x, y=y, width=width, height=height,
                   color=_number(colour), **more)


def bitmap(source, x, y):
    return element("item", type="static", medium="bitmap", source=source, x=x, y=y)


def text(words, x, y, width, height, size, colour=CREAM):
    """Centred in its box. Taps pass through it."""
    shadow = element("filter", type="dropShadow", distance=1.5, angle=90, blurX=2, blurY=2)
    return element("item", shadow, type="static", medium="text", text=words, x=x, y=y, width=width, height=height,
                   fontsize=size, color=_number(colour), align="center", mouseEnabled="false")


def touch_area(name, action):
    """All of the corner panel."""
    return element("item", type="button", medium="rect", name=name, action=action, width=WIDTH, height=HEIGHT)


def button(name, action, source, x, y):
    """A picture that glows under the pointer."""
    glow = element("filter", element("rollover", alpha=0.8), type="dropShadow", color=_number(GOLD), alpha=0,
                   blurX=4, blurY=4)
    return element("item", glow, type="button", medium="bitmap", name=name, action=action, source=source, x=x, y=y)


def corner_panel(face):
    """Translucent black in a gold line, with the frog in its puff of mist at the left."""
    def border(inset, line, colour):
        width, height = WIDTH - 2 * inset, HEIGHT - 2 * inset
        sides = ((0, 0, width, line), (0, height - line, width, line), (0, 0, line, height),
                 (width - line, 0, line, height))
        return "".join(fill(inset + x, inset + y, *size, colour) for x, y, *size in sides)

    return (fill(0, 0, WIDTH, HEIGHT, "#000000", alpha=".88") + border(0, 3, GOLD_DARK) + border(1, 1, GOLD)
            + bitmap("smallSmoke.png", 4, 5) + bitmap(face, 16, 16))


def opt_in(key, subject, *extras, **placement):
    """Prints a panel that asks about notifications and keeps the answer in the device-wide store, under `key`."""
    def menu(identifier, name, face, answer, colour, action):
        question = f"Receive notifications when we\nrelease new {subject} games?"
        return element("menu", corner_panel(face), text(question, 126, 8, 278, 56, 15),
                       text(answer, 126, 60, 278, 42, 32, colour), text("Tap to toggle", 126, 102, 278, 22, 14, MIST),
                       touch_area("toggle", action), *extras, id=identifier, name=name)

    promotion(
        element("config", element("background", type="none"),
                element("initialMenu", type="determinedByVariable", varName=key, ifTrue=101, ifFalse=102),
                type="overlay", visibleOn="game_end,main_menu", **placement),
        menu(101, "notificationToggleYes", "smallHappy.png", "Yes!", "#a5e36b", f"showMenu,102;setVar,{key},false"),
        menu(102, "notificationToggleNo", "smallSad.png", "No", "#ff9ccb", f"showMenu,101;setVar,{key},true"))
