"""What is thrown and what is collected. Whatever the game tints is pale."""

from .palette import COAL, COPPER, CREAM, GOLD, INK, PAPER, RED, SLATE, STEEL, WHITE
from .parts import BOLT, hammer, sparkle
from .picture import Picture
from .svg import (
    box,
    cel,
    figure,
    fill,
    glow,
    group,
    inked,
    oval,
    place,
    polar,
    polygon,
    polyline,
    star,
    stroke,
)


def _round_item(*parts):
    return figure(*parts, weight=2, rim=3)


def _iron_ball():
    rivets = "".join(oval(x, y, 2.3) for x, y in ((19, 68), (37, 74), (57, 73), (75, 65), (88, 53)))
    markings = (
        stroke("M6,54Q52,82 94,38", SLATE.base, 2),
        fill(rivets, SLATE.base),
        place(fill(oval(0, 0, 13, 7.5), PAPER), x=35, y=29, turn=-38),
    )
    return figure(cel(oval(52, 52, 45), STEEL, *markings, depth=11), weight=1.5, rim=2.2)


def _grenade():
    shell = cel(oval(47, 56, 36), CREAM, stroke("M23,50Q26,36 39,31", PAPER, 5), depth=9)
    warning = inked(star(47, 59, 19, 10, 8), RED.base, 1.8) + fill(oval(47, 59, 5.5), GOLD.base)
    neck = place(cel(box(-11, -7, 22, 14, 3), STEEL, depth=3), x=69, y=27, turn=38)
    spark = inked(star(82, 17, 11, 5.5, 6), GOLD.base, 1.5) + fill(oval(82, 17, 3.5), PAPER)
    return _round_item(place(shell, warning, neck, spark, x=1, y=4, scale=0.95))


def _football():
    def patch(x, y, radius, turn):
        return polygon(polar(x, y, radius, turn + 72 * i) for i in range(5))

    spokes = range(-90, 270, 72)
    patches = patch(50, 50, 15, -90) + "".join(
        patch(*polar(50, 50, 43, a), 15, a + 180) for a in spokes
    )
    seams = "".join(
        polyline([(50, 50), polar(50, 50, 40, a)])
        + polyline([polar(50, 50, 40, a + 18), polar(50, 50, 40, a + 54)])
        for a in spokes
    )
    return _round_item(
        cel(oval(50, 50, 41), WHITE, stroke(seams, COAL.base), fill(patches, COAL.base), depth=8)
    )


def _coin():
    well = fill(oval(50, 50, 30), GOLD.shade) + fill(oval(51.5, 52, 27.5), GOLD.base)
    bolt = place(stroke(BOLT, COPPER.shade, 3), fill(BOLT, CREAM.base), x=50, y=49, scale=1.75)
    return _round_item(cel(oval(50, 50, 41), GOLD, well, bolt, depth=6)) + sparkle(25, 24, 14)


def _star():
    profile = ((-36, 24), (-5, 42.5), (0, 44), (5, 42.5))
    outline = polygon(polar(50, 54, r, tip + a) for tip in range(-90, 270, 72) for a, r in profile)
    face = group(
        fill(oval(42, 51, 3.2, 5.5) + oval(58, 51, 3.2, 5.5), INK),
        fill(oval(34, 60, 4.5, 3) + oval(66, 60, 4.5, 3), RED.light),
        stroke("M44,62Q50,68 56,62", width=3),
    )
    return _round_item(cel(outline, GOLD, face, depth=5))


def _orb():
    halo = [
        (0, PAPER, 0.75),
        (0.45, PAPER, 0.3),
        (0.72, PAPER, 0.4),
        (0.84, PAPER, 0.85),
        (1, PAPER, 0),
    ]
    return glow(oval(50, 50, 49.5), halo) + stroke(oval(50, 50, 41.5), PAPER, 2.2)


def pictures():
    yield Picture(
        "Ball", (60, 80), (72, 96), figure(place(hammer(), x=30, y=39), weight=0.8, rim=1.6)
    )
    yield Picture("ironBall", (104, 104), (52, 52), _iron_ball())
    yield Picture("grenade", (100, 100), (64, 64), _grenade())
    yield Picture("soccer_ball", (100, 100), (40, 40), _football())
    yield Picture("coin", (100, 100), (48, 48), _coin())
    yield Picture("star", (100, 100), (72, 72), _star())
    yield Picture("orb", (100, 100), (240, 240), _orb())
