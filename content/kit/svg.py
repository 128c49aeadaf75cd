"""SVG as Python expressions. Paints and filters register themselves, and `picture` prints those in use."""

import math

__all__ = [
    "blur", "circle", "clipped", "define", "ellipse", "group", "halo", "linear", "path", "picture", "polar", "polygon",
    "radial", "rect", "shadowed", "sheet", "star_outline", "tag",
]

_definitions = {}

# Filters get the whole picture to work in, because a thin shape's own box would cut its blur off.
_WIDE_REGION = dict(filterUnits="userSpaceOnUse", x=-1200, y=-1200, width=2400, height=2400,
                    color_interpolation_filters="sRGB")


def tag(name, /, *children, **attributes):
    """An element. `stroke_width` becomes `stroke-width`, `in_` becomes `in`, and None is left out."""
    written = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """Puts an element among the picture's definitions and gives the `url(...)` that refers to it."""
    key = tag(name, *children, **attributes)
    if key not in _definitions:
        identifier = f"d{len(_definitions)}"
        _definitions[key] = (identifier, tag(name, *children, id=identifier, **attributes))
    return f"url(#{_definitions[key][0]})"


def _stops(stops):
    """A stop is `#rrggbb` or `#rrggbbaa`, spread evenly, or a pair of offset and colour."""
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield tag("stop", offset=offset, stop_color=colour[:7], stop_opacity=int(colour[7:] or "ff", 16) / 255)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient down the shape's box, or between two points of the drawing if `absolute`."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def blur(amount):
    return define("filter", tag("feGaussianBlur", stdDeviation=amount), **_WIDE_REGION)


def _shape(name, fill, stroke, line, attributes):
    outline = dict(stroke=stroke, stroke_width=line, stroke_linejoin="round", stroke_linecap="round") if stroke else {}
    return tag(name, fill=fill, **outline, **attributes)


def path(d, fill="none", stroke=None, line=1, **attributes):
    return _shape("path", fill, stroke, line, dict(d=d, **attributes))


def circle(x, y, radius, fill="none", stroke=None, line=1, **attributes):
    return _shape("circle", fill, stroke, line, dict(cx=x, cy=y, r=radius, **attributes))


def ellipse(x, y, rx, ry, fill="none", stroke=None, line=1, **attributes):
    return _shape("ellipse", fill, stroke, line, dict(cx=x, cy=y, rx=rx, ry=ry, **attributes))


def rect(x, y, width, height, radius=0, fill="none", stroke=None, line=1, **attributes):
    return _shape("rect", fill, stroke, line, dict(x=x, y=y, width=width, height=height, rx=radius, **attributes))


def group(*children, at=(0, 0), rotate=0, scale=1, **attributes):
    """`scale` is one factor or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({at[0]:.2f} {at[1]:.2f}) rotate({rotate:.2f}) scale({sx:.4f} {sy:.4f})"
    return tag("g", *children, transform=transform, **attributes)


def clipped(shape, *children):
    return tag("g", *children, clip_path=define("clipPath", shape))


def shadowed(*children, drop=2, soft=2, colour="#000000", opacity=0.6):
    """The children over their own soft silhouette: a shadow, or with a light colour and no drop, a glow."""
    return tag("g", *children, filter=define(
        "filter",
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=soft),
        tag("feOffset", dy=drop, result="shape"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="shape", operator="in"),
        tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")),
        **_WIDE_REGION))


def halo(x, y, radius, colour, opacity=1):
    fade = radial((0, colour), (0.25, colour + "8c"), (0.6, colour + "26"), (1, colour + "00"))
    return circle(x, y, radius, fade, opacity=opacity)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_outline(outer, inner, points=5):
    return polygon(polar(inner if step % 2 else outer, step * 180 / points) for step in range(2 * points))


def picture(width, height, *children, centred=False):
    """Prints the finished picture. If `centred`, the children are drawn around the origin."""
    body = group(*children, at=(width / 2, height / 2) if centred else (0, 0))
    definitions = tag("defs", *(element for _, element in _definitions.values()))
    print(tag("svg", definitions, body, xmlns="http://www.w3.org/2000/svg", width=width, height=height))


def sheet(width, height, cells):
    """Prints a row of cells of one size, each drawn around the origin, for scenes to `crop`."""
    cells = list(cells)
    picture(width * len(cells), height,
            *(group(cell, at=((index + 0.5) * width, height / 2)) for index, cell in enumerate(cells)))
