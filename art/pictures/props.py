"""The things that stand about in a stage, each drawn to lie on its body."""

from .palette import COAL, CREAM, GOLD, GREEN, ICE, INK, PAPER, RED, RIM, STEEL, WHITE, WOOD
from .picture import Picture
from .svg import box, cel, figure, fill, group, inked, oval, place, polygon, stroke, within, without

TRIANGLE = polygon([(37, 0), (74, 65), (0, 65)])
FLAME = "M1,-13C2,-6 9,-3 9,4A9,9 0 0 1 -9,4C-9,0 -7,-3 -5,-5L-3,-1C-3,-6 -2,-10 1,-13Z"


def _drum():
    shine = fill(box(20, 0, 8, 160), RED.light) + fill(box(72, 0, 20, 160), RED.shade)
    hoops = [
        cel(box(7, y, 86, 8, 4), tone, depth=2.5)
        for y, tone in ((8, STEEL), (40, RED), (112, RED), (144, STEEL))
    ]
    sign = inked(polygon([(50, 55), (75, 80), (50, 105), (25, 80)]), GOLD.base)
    flame = place(fill(FLAME, INK), fill(oval(0, 7, 3.4, 4.6), GOLD.base), x=50, y=79, scale=1.15)
    return figure(
        cel(box(11, 12, 78, 136), RED, shine, depth=2), *hoops, sign, flame, weight=1, rim=2.5
    )


def _pane():
    glints = stroke("M16,52L52,16", PAPER, 11) + stroke("M26,68L68,26", PAPER, 4.5)
    pane = box(7, 7, 86, 86, 5)
    return group(
        fill(pane, ICE.shade, 0.8),
        within(pane, fill("M0,0H120L0,120Z", ICE.base, 0.7), glints),
        stroke(box(4, 4, 92, 92, 7), RIM, 8),
        stroke(box(6, 6, 88, 88, 6), INK, 5),
        stroke(box(10.5, 10.5, 79, 79, 3), ICE.base, 4),
    )


def _shards():
    # Flat, because the game stretches them to three times their height as they fall.
    shards = (
        [(4, 12), (30, 6), (18, 24)],
        [(38, 4), (62, 8), (54, 20), (42, 17)],
        [(72, 5), (100, 14), (78, 22)],
        [(8, 34), (28, 29), (24, 48)],
        [(36, 27), (60, 28), (45, 51)],
        [(68, 30), (84, 28), (96, 42), (72, 47)],
    )
    return "".join(cel(polygon(shard), ICE, depth=2.5, line=1.2) for shard in shards)


def _skateboard():
    deck = (
        "M8,6C18,6 22,10 36,10H217C231,10 235,6 245,6C250,8 249,13 244,15"
        "C234,19 228,21 216,21H37C25,21 19,19 9,15C4,13 3,8 8,6Z"
    )
    trucks = "".join(
        cel(polygon([(x - 15, 20), (x + 15, 20), (x + 6, 32), (x - 6, 32)]), STEEL, depth=2, line=2)
        + cel(oval(x, 33, 10), CREAM, fill(oval(x, 33, 3.6), COAL.base), depth=3, line=2.2)
        for x in (74, 179)
    )
    stripes = stroke("M112,24L120,6M126,24L134,6M140,24L148,6", COAL.base, 5)
    return figure(
        place(cel(deck, WHITE, stripes, depth=3, line=2.2), y=-1), trucks, weight=0.5, rim=1.8
    )


def _link():
    ring = cel(
        box(6, 5, 36, 90, 18), STEEL, inked(box(20, 21, 8, 58, 4), INK, 3), depth=4, line=3.5
    )
    return without(fill(box(20, 21, 8, 58, 4), "#000"), figure(ring, weight=0.1, rim=1.5))


def _plank():
    grain = stroke("M26,16H60M40,25H76M24,33H48", WOOD.shade, 2.2)
    nails = fill(oval(15, 24, 3.4) + oval(85, 24, 3.4), COAL.base)
    return figure(
        cel(box(5, 5, 90, 38, 5), WOOD, grain, nails, depth=5, line=3), weight=0.3, rim=1.6
    )


def _bamboo():
    joints = range(7, 800, 98)
    cane = (
        inked(box(7, 5, 26, 790, 4), GREEN.base, 3.5)
        + fill(box(10, 6, 6, 788), GREEN.light)
        + fill(box(26, 6, 7, 788), GREEN.shade)
    )
    knots = "".join(cel(box(5, y - 1, 30, 6, 3), WOOD, depth=1.5, line=2.5) for y in joints)
    return figure(cane, knots, weight=0.3, rim=2)


def _target():
    # No taller than the body that scores, and turned a little towards the pitcher.
    rings = [(43, RED), (32, CREAM), (21, RED), (10, GOLD)]
    face = "".join(cel(oval(68, 70, 0.88 * r, r), tone, depth=2.5, line=0.8) for r, tone in rings)
    return figure(
        cel(oval(75, 70, 38, 43), WOOD, depth=4, line=1.8),
        stroke(oval(68, 70, 38, 43), INK, 3.6),
        face,
        weight=0.8,
        rim=1.5,
    )


def pictures():
    outlined = fill(TRIANGLE, PAPER) + within(
        TRIANGLE, stroke(TRIANGLE, INK, 10), stroke(TRIANGLE, PAPER, 3)
    )
    yield Picture("triangle", (74, 70), (74, 70), fill(TRIANGLE, PAPER))
    yield Picture("triangleStroke", (74, 70), (74, 70), outlined)
    yield Picture("link", (48, 100), (12, 25), _link())
    yield Picture("board", (100, 48), (25, 12), _plank())
    yield Picture("dramKan", (100, 160), (55, 88), _drum())
    yield Picture("crash", (100, 100), (36, 36), _pane())
    yield Picture("crash_B", (105, 55), (63, 33), _shards())
    yield Picture("skeet", (253, 49), (124, 24), _skateboard())
    yield Picture("bamboo", (40, 800), (18, 360), _bamboo())
    yield Picture("target", (140, 140), (120, 120), _target())
