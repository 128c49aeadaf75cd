"""How each gem is cut: its outline, and the facets of its crown as polygons in space.

An outline is a clockwise ring of arcs, each a list of points that ends where the next one starts. Facets meet the
girdle at the ends of the arcs.
"""

from dataclasses import dataclass

from kit import polar

from .geometry import around, bezier, lerp, turned


@dataclass
class Cut:
    arcs: list
    centre: tuple
    facets: list

    @property
    def outline(self):
        return [point for arc in self.arcs for point in arc[:-1]]


def curve(pieces, *controls):
    """A Bézier curve of any degree as so many arcs."""
    return [[bezier(controls, (piece + step / 6) / pieces) for step in range(7)] for piece in range(pieces)]


def mirrored(right):
    """The whole outline, from the half that runs down its right side."""
    return right + [[(-x, y) for x, y in reversed(arc)] for arc in reversed(right)]


def straight(corners, pieces=1):
    return [arc for side in around(corners) for arc in curve(pieces, *side)]


def raised(points, centre, share, height):
    """Points of the girdle drawn in to a share of their distance from the centre, and lifted."""
    return [(*lerp(centre, point, share), height) for point in points]


def brilliant(arcs, centre, table=0.52, stars=0.76):
    """A flat table in a wreath of star, kite and girdle facets."""
    girdle = [raised(arc, centre, 1, 0) for arc in arcs]
    corners = raised([arc[0] for arc in arcs[::2]], centre, table, 11)
    points = raised([arc[0] for arc in arcs[1::2]], centre, stars, 7.4)
    facets = [corners]
    for i, (corner, following) in enumerate(around(corners)):
        facets += [
            [corner, points[i], following],
            [corner, points[i - 1], girdle[2 * i][0], points[i]],
            [points[i], *girdle[2 * i]],
            [points[i], *girdle[2 * i + 1]],
        ]
    return Cut(arcs, centre, facets)


def terraces(arcs, centre, *steps):
    """Rings of facets that climb from the girdle through each (share, height)."""
    edges = [raised(arc, centre, 1, 0) for arc in arcs]
    facets = []
    for step in steps:
        above = [raised([arc[0], arc[-1]], centre, *step) for arc in arcs]
        facets += [low + high[::-1] for low, high in zip(edges, above)]
        edges = above
    return facets


def stepped(arcs, centre, *steps):
    """Terraces up to a flat table, or to a peak when the last share is 0."""
    table = [raised([arc[0] for arc in arcs], centre, *steps[-1])] if steps[-1][0] else []
    return Cut(arcs, centre, table + terraces(arcs, centre, *steps))


def heart():
    right = (
        curve(2, (0, -18), (3.5, -25), (9.5, -28.5), (16, -28.5))
        + curve(2, (16, -28.5), (26, -28.5), (32.5, -21), (32.5, -11))
        + curve(4, (32.5, -11), (32.5, 7), (14, 21), (0, 31))
    )
    return brilliant(mirrored(right), (0, -1))


def drop():
    right = curve(3, (0, -33.5), (8, -20), (26, -8), (26, 8)) + curve(3, (26, 8), (26, 22), (14.5, 32), (0, 32))
    return brilliant(mirrored(right), (0, 6))


def leaf():
    """A bevelled blade, pleated along its veins."""
    arcs = mirrored(curve(6, (0, -40), (25, -22), (36, 20), (0, 38)))
    rim = raised([arc[0] for arc in arcs[:7]], (0, 0), 0.78, 6.5)
    rib = [(0, y, z) for y, z in [(-31.2, 6.5), (-12, 14), (0, 12), (11, 16), (20, 10.5), (26, 10.5), (29.6, 6.5)]]
    blade = [[rib[i], rim[i], rim[i + 1], rib[i + 1]] for i in range(6)]
    facets = blade + [[(-x, y, z) for x, y, z in facet] for facet in blade] + terraces(arcs, (0, 0), (0.78, 6.5))
    return Cut(tilted(arcs, 45), (0, 0), tilted(facets, 45))


def tilted(polygons, degrees):
    return [[turned(point, degrees) for point in points] for points in polygons]


def star():
    corners = [polar(19 if i % 2 else 35, 36 * i) for i in range(10)]
    return stepped(straight([(x, y + 2.5) for x, y in corners]), (0, 2.5), (0.7, 5.5), (0, 13))


def hexagon():
    return stepped(straight([polar(33, 30 + 60 * i) for i in range(6)]), (0, 0), (0.78, 8), (0.52, 12.5))


def triangle():
    right = curve(4, (0, -30), (10, -23), (29, 9), (32, 24)) + curve(2, (32, 24), (23, 28), (11, 29), (0, 29))
    return brilliant(mirrored(right), (0, 7), table=0.5, stars=0.72)


def kite():
    return brilliant(straight([(0, -33.5), (27, -4), (0, 34), (-27, -4)], 2), (0, -2), table=0.5, stars=0.74)


def blossom():
    """Five petals, each a small stone of its own."""
    right = (
        curve(1, (0, -33.5), (4, -33.5), (7.5, -32), (10, -29.5))
        + curve(1, (10, -29.5), (14, -25.5), (14.5, -19), (11.05, -15.2))
        + curve(1, (11.05, -15.2), (0, 0))
    )
    petal = stepped(mirrored(right), (0, -19), (0.54, 6))
    edge = petal.arcs[4:] + petal.arcs[:2]
    bearings = range(0, 360, 72)
    return Cut(
        [arc for bearing in bearings for arc in tilted(edge, bearing)],
        (0, 0),
        [facet for bearing in bearings for facet in tilted(petal.facets, bearing)],
    )


def sphere():
    return Cut(straight([polar(29.5, bearing) for bearing in range(0, 360, 5)]), (0, 0), [])
