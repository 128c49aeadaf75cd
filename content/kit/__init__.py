"""The drawing kit that gives all of Mirebloom's controls one look.

A picture's script composes shapes, which are SVG texts, and ends with `picture(width, height, *shapes)`.
"""

from .flora import cattail, leaf, lily, lily_pad, sprig
from .icons import ICONS, icon
from .lettering import lettering
from .materials import JADE, WALNUT, gilded, gold, gold_star, plaque, rim, sparkle, wood
from .palette import *
from .svg import *
