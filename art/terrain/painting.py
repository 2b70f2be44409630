"""Paints an island: banded rock under a cap of turf, all pale, because the stages tint it."""

import math
import random

from pictures.palette import INK, PAPER, RIM, Tone
from pictures.picture import Picture
from pictures.svg import cel, fill, group, oval, place, polygon, polyline, stroke, within, without

from .islands import SIDE
from .outline import outline

TURF = Tone("#f0ffe6", "#a8f0b4", "#74cc9c")
STONE = Tone("#ffffff", "#f0e6ff", "#c4b4e6")
STRATA = ("#ffdcea", "#f7c6d8", "#ffd4e0", "#ebb4cc", "#f5c4dc", "#dca8cc")
SHADOW = "#6b4a86"
LINE = 4
TURF_DEPTH = 20
HALF = SIDE // 2


def _along(points, spacing):
    """Evenly spaced places on the outline, each with how squarely it faces the sky (-1 to 1)."""
    ahead = 0
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        length = math.hypot(bx - ax, by - ay)
        while ahead < length:
            share = ahead / length
            yield ax + (bx - ax) * share, ay + (by - ay) * share, (bx - ax) / length
            ahead += spacing
        ahead -= length


def _strata(chance):
    bands = []
    for i, top in enumerate(range(-250, HALF, 52)):
        phase = chance.uniform(0, math.tau)
        seam = [
            (x, top + 26 * math.sin(x / 170 + i / 4) + 9 * math.sin(x / 53 + phase))
            for x in range(-HALF, HALF + 1, 8)
        ]
        bands += [
            fill(polygon([*seam, (HALF, HALF), (-HALF, HALF)]), STRATA[i % len(STRATA)]),
            place(stroke(polyline(seam), PAPER, 3, opacity=0.45), y=3),
            stroke(polyline(seam), SHADOW, 2.5, opacity=0.4, dash="150 14 40 12 230 20"),
        ]
    return group(*bands)


def _stones(points, chance):
    """Boulders bedded in the rock, clear of its edge and of each other."""
    taken, stones = [(x, y) for x, y, _ in _along(points, 12)], []
    for _ in range(170):
        x, y, size = chance.uniform(-HALF, HALF), chance.uniform(-HALF, HALF), chance.uniform(7, 19)
        if all(math.dist((x, y), other) > 44 + size for other in taken):
            taken.append((x, y))
            boulder = cel(oval(0, 0, size, 0.68 * size), STONE, depth=size / 4, line=2)
            pebble = cel(oval(size + 3, 0.45 * size, 0.4 * size, 0.3 * size), STONE, depth=1, line=2)
            stones.append(place(boulder, pebble * (size > 13), x=x, y=y, turn=chance.uniform(-16, 16)))
    return group(*stones)


def _turf(points, chance):
    """A scalloped band under whatever faces the sky, thinning out where the ground gets steep."""
    band = "".join(
        oval(x, y + 5 * facing, TURF_DEPTH * (facing + 0.25) ** 0.5 * chance.uniform(0.8, 1.05))
        for x, y, facing in _along(points, 17)
        if facing > 0.2
    )
    return group(
        place(fill(band, SHADOW, 0.3), x=3, y=9),
        stroke(band, INK, 5),
        fill(band, TURF.shade),
        within(band, place(fill(band, TURF.base), x=-1, y=-6), stroke(polygon(points), TURF.light, 15)),
    )


def _tufts(points, chance):
    blades = "M-7,3L-9,-7L-3,-2L0,-11L3,-2L9,-8L7,3Z"
    tuft = stroke(blades, RIM, 7) + stroke(blades, INK, 4) + fill(blades, TURF.base)
    return "".join(
        place(tuft, x=x, y=y + 1, scale=chance.uniform(0.7, 1), mirror=chance.random() < 0.5)
        for x, y, facing in _along(points, 47)
        if 0.75 < facing < 0.999 and chance.random() < 0.6  # level places are for standing on
    )


def picture(island):
    points, chance = outline(island, tolerance=0.03), random.Random(island.name)
    edge = polygon(points)
    shade = without(place(fill(edge, "#000"), x=-14, y=-24), fill(edge, SHADOW, 0.3))
    ground = within(
        edge,
        _strata(chance),
        _stones(points, chance),
        shade,
        _turf(points, chance),
        stroke(edge, INK, 2 * LINE),  # only its inner half shows, so things rest right on the line
    )
    markup = place(stroke(edge, RIM, 3), _tufts(points, chance), ground, x=HALF, y=HALF)
    return Picture(island.name, (SIDE, SIDE), (SIDE, SIDE), markup, folder="assets/ground")
