"""The picture being painted: its markup, its gradients and filters, and where its light comes from."""

import random
from collections import defaultdict
from contextlib import contextmanager
from math import hypot

from .geometry import box, oval

WIDTH, HEIGHT = 1024, 600

_definitions = {}
_layers = [[]]
_light = [0, 0]


def begin(seed, light):
    random.seed(seed)
    _light[:] = light


def toward_light(x, y):
    dx, dy = _light[0] - x, _light[1] - y
    length = hypot(dx, dy) or 1
    return dx / length, dy / length


def lit_side(x):
    return 1 if _light[0] > x else -1


def element(tag, content="", **attributes):
    texts = (f' {name.strip("_").replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
             for name, value in attributes.items())
    return f"<{tag}{''.join(texts)}>{content}</{tag}>"


def define(tag, content, **attributes):
    """Keeps an element for others to refer to, and returns the reference."""
    key = (tag, content, tuple(attributes.items()))
    return "#" + _definitions.setdefault(key, f"d{len(_definitions)}")


def add(markup):
    """Takes a text, or an object that is only turned into one when the picture is finished."""
    _layers[-1].append(markup)


def painted_so_far():
    return "".join(_layers[-1])


def fill(data, paint, opacity=1):
    add(element("path", d=data, fill=paint, fill_opacity=opacity))


def stroke(data, paint, width, opacity=1):
    add(element("path", d=data, fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity,
                stroke_linecap="round", stroke_linejoin="round"))


def _stops(stops):
    """A stop is (offset, colour) or (offset, colour, opacity)."""
    return "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else 1)
                   for offset, colour, *rest in stops)


def even(*colours):
    return [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]


def linear(start, end, stops):
    return "url(" + define("linearGradient", _stops(stops), gradientUnits="userSpaceOnUse",
                           x1=start[0], y1=start[1], x2=end[0], y2=end[1]) + ")"


def vertical(top, bottom, stops):
    return linear((0, top), (0, bottom), stops)


def radial(stops, x=0.5, y=0.5, radius=0.5):
    """Measured in shares of the shape that it fills."""
    return f"url({define('radialGradient', _stops(stops), cx=x, cy=y, r=radius)})"


def glow(x, y, radius, colour, opacity=1, flatness=1):
    falloff = radial([(i / 10, colour, (1 - i / 10) ** 2.2) for i in range(11)])
    fill(oval(x, y, radius, radius * flatness), falloff, opacity)


def shine(x, y, radius, colour, opacity=1, flatness=1):
    """A glow that only ever lightens what is behind it. It is slower, so it is kept for lamps and the like."""
    with group(style="mix-blend-mode:screen"):
        glow(x, y, radius, colour, opacity, flatness)


@contextmanager
def captured():
    """Collects what is painted inside in a list, and keeps it off the picture."""
    _layers.append([])
    yield _layers[-1]
    _layers.pop()


@contextmanager
def group(**attributes):
    with captured() as content:
        yield
    add(element("g", "".join(content), **attributes))


def placed(x, y, scale=1, rotation=0, facing=1):
    return group(transform=f"translate({x:.1f} {y:.1f}) rotate({rotation:.1f}) scale({scale * facing:.3f} {scale:.3f})")


def clipped(data):
    return group(clip_path=f"url({define('clipPath', element('path', d=data))})")


def fading_in(top, bottom):
    """What is painted inside is unseen at `top` and whole from `bottom` down."""
    veil = element("path", d=box(-200, top, WIDTH + 200, HEIGHT + 200),
                   fill=vertical(top, bottom, even("#000000", "#ffffff")))
    return group(mask=f"url({define('mask', veil)})")


def effect(primitives, top=-40, bottom=HEIGHT + 40):
    """A filter; it costs in proportion to the band of the picture that it covers."""
    return "url(" + define("filter", primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB",
                           x=-40, y=top, width=WIDTH + 80, height=bottom - top) + ")"


def blurred(amount):
    return group(filter=effect(element("feGaussianBlur", stdDeviation=amount)))


@contextmanager
def dabs(ramp, opacity=1, tones=12):
    """Yields `dab(tone, path data)`. Many small marks become one path per tone, the light ones on top."""
    marks = defaultdict(list)
    yield lambda tone, data: marks[round(min(max(tone, 0), 1) * tones)].append(data)
    for tone in sorted(marks):
        fill("".join(marks[tone]), ramp(tone / tones), opacity)


def finish(shade, vignette=0.5, bloom=0.45):
    """Darkens the corners with `shade`, lets the bright parts bleed into the air, and prints the picture."""
    corners = [(0.5 + i / 16, shade, (i / 8) ** 2) for i in range(9)]
    fill(box(0, 0, WIDTH, HEIGHT), radial(corners, 0.48, 0.45, 0.78), vignette)
    highlights = "".join(element(f"feFunc{c}", type="gamma", exponent=4, amplitude=bloom) for c in "RGB")
    halo = effect(element("feComponentTransfer", highlights) + element("feGaussianBlur", stdDeviation=11)
                  + element("feBlend", in2="SourceGraphic", mode="screen"))
    picture = element("g", "\n".join(map(str, _layers[0])), filter=halo)
    definitions = "\n".join(element(tag, content, id=name, **dict(attributes))
                            for (tag, content, attributes), name in _definitions.items())
    print(element("svg", element("defs", definitions) + picture, xmlns="http://www.w3.org/2000/svg",
                  width=WIDTH, height=HEIGHT))
