"""The pictures that advertise the studio: its other game, and the more-games page for builds without a server."""

import contextlib
import io
import re
import sys
from importlib.machinery import SourceFileLoader
from pathlib import Path
from types import ModuleType

from kit import (CREAM, GOLD, INK, JADE, WALNUT, circle, clipped, gold, group, halo, lettering, linear, path, picture,
                 radial, rect, rim, shadowed, sparkle, tag)
from kit.controls import framed_panel
from kit.studio import logo
from promotion.buttons import long_button, round_button

GAME = Path(__file__).resolve().parent.parent / "game"


def borrowed(script):
    """One of the game's own pictures, from the origin, with ids that clash with no other's."""
    source = GAME / script
    name = re.sub(r"\W", "", script)
    # The locations' brushes keep a canvas, so each painting needs fresh ones.
    for brush in [module for module in sys.modules if module.split(".")[0] == "paint"]:
        del sys.modules[brush]
    sys.path.append(str(source.parent))
    # As a module, so that the bake knows that it depends on the script.
    module = sys.modules[name] = ModuleType(name)
    module.__file__ = str(source)
    with contextlib.redirect_stdout(io.StringIO()) as printed:
        SourceFileLoader(name, str(source)).exec_module(module)
    return re.sub(r'(id="|url\(#|href="#)', rf"\1{name}", printed.getvalue())


def words(line, x, y, size, colour=CREAM, family="Dosis", outline=0):
    """Centred on x, with the baseline at y."""
    def layer(**paint):
        return tag("text", line, x=x, y=y, font_family=family, font_weight=800 if family == "Dosis" else 600,
                   font_size=size, text_anchor="middle", **paint)

    edge = layer(fill=INK, stroke=INK, stroke_width=2 * outline, stroke_linejoin="round") if outline else ""
    return edge + layer(fill=colour)


def _magnifier():
    handle = group(rect(-7, 48, 14, 56, 6, linear(*WALNUT[1], end=(1, 0)), INK, 2), rect(-8, 44, 16, 13, 3, gold(), INK, 1.6),
                   rotate=-58)
    return (shadowed(handle, rim(-50, -50, 100, 100, 50, 7), drop=3, soft=3)
            + circle(0, 0, 42, radial("#ffffff00", "#ffffff00", "#d8fff84c"))
            + path("M-33-12A35 35 0 0 1-8-34", stroke="#ffffff", line=3.5, opacity=0.65) + sparkle(-36, -36, 10))


def seekmoor():
    """300 x 250 from the origin."""
    hollow = group(borrowed("locations/04-firefly-hollow.jpg.svg.py"), at=(0, -188), scale=0.86)
    shade = linear((0, "#02141890"), (0.35, "#02141800"), (0.72, "#02141800"), (1, "#021418e0"))
    return clipped(
        rect(0, 0, 300, 250, 0, "#000000"), hollow, rect(0, 0, 300, 250, 0, shade), halo(92, 146, 70, "#ffe488", 0.35),
        group(_magnifier(), at=(92, 142)),
        group(lettering("Seekmoor", 47, edge="#10333f"), at=(150, 60)),
        words("Hidden object games", 150, 232, 21, outline=2.5)) + rim(-1, -1, 302, 252, 3, 4)


def more_games(width, height, backdrop_at, panel, studio_at, advert_at):
    """Prints the page. `panel` is the frame's box, and `backdrop_at` is how far the marsh is moved to the left."""
    x, y, panel_width, panel_height = panel
    marsh = group(borrowed("locations/15-moon-pool.jpg.svg.py"), at=(-backdrop_at, 0), scale=height / 600)
    heading = (group(borrowed("shell/art/ribbon.svg.py"), at=(-460 / 2, -52))
               + words("More games", 0, 5, 36, linear("#fffbe6", "#f5b942"), "URW Bookman", 3))
    studio = group(halo(0, -30, 150, "#3c8f9f", 0.5), logo(), words("Look for us in your app store", 0, 158, 21, "#e9f3ea"),
                   at=studio_at)
    advert = group(words("ALSO FROM THE FEN", 150, -14, 17, GOLD), shadowed(rect(0, 0, 300, 250, 3, INK), drop=4, soft=5),
                   seekmoor(), at=advert_at)
    back = long_button("no", 400, JADE[0]) + words("Tap anywhere to close", 220, 43, 24, CREAM, "URW Bookman", 2)
    picture(width, height, marsh, rect(0, 0, width, height, 0, "#050a14", opacity=0.2),
            group(framed_panel(panel_width, panel_height), at=(x, y)), studio, advert,
            group(heading, at=(width / 2, y + 12)), group(round_button("no", 56), at=(x + panel_width - 22, y + 22)),
            group(back, at=(width / 2 - 200, y + panel_height - 48)))
