"""Turns an island's corners into the points of its outline, about the centre of its picture."""

import math

from .islands import CENTRE

GRID = 0.25  # exact in binary, so the body has just the corners that were cut


def _towards(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _rounded(before, corner, after, reach, tolerance):
    """A parabola across the corner, in as few lines as stay within the tolerance of it."""
    start, end = (
        _towards(corner, other, min(0.5, reach / math.dist(corner, other)))
        for other in (before, after)
    )
    bulge = math.dist(corner, _towards(start, end, 0.5)) / 2
    lines = max(1, math.ceil(math.sqrt(bulge / tolerance)))
    shares = (i / lines for i in range(lines + 1))
    return [_towards(_towards(start, corner, t), _towards(corner, end, t), t) for t in shares]


def outline(island, tolerance):
    places = [(x - CENTRE[0], y - CENTRE[1]) for x, y, *_ in island.corners]
    points = []
    for i, (_, _, *reach) in enumerate(island.corners):
        before, after = places[i - 1], places[(i + 1) % len(places)]
        points += _rounded(before, places[i], after, min(reach, default=math.inf), tolerance)
    return [point for i, point in enumerate(points) if math.dist(point, points[i - 1]) > 4 * GRID]


def snapped(points):
    return [tuple(round(value / GRID) * GRID for value in point) for point in points]
