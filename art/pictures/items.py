"""What is thrown and what is collected. Whatever the game tints is pale."""

from .palette import COAL, COPPER, CREAM, GOLD, INK, LEATHER, PAPER, RED, SLATE, STEEL, WHITE, WOOD, Tone
from .parts import BOLT, hammer, sparkle
from .picture import Picture
from .svg import box, cel, figure, fill, glow, group, inked, oval, place, polar, polygon, polyline, star, stroke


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
    shell = "M47,25C68,25 80,44 80,61C80,80 65,92 47,92C29,92 14,80 14,61C14,44 26,25 47,25Z"
    studs = "".join(
        fill(box(x + 1.5, y + 2, 17, 15, 4), CREAM.shade) + fill(box(x, y, 15, 13, 4), CREAM.light)
        for x in (-5, 17, 39, 61)
        for y in (32, 52, 72)
    )
    return _round_item(
        cel(box(35, 11, 24, 18, 4), STEEL, depth=3),
        cel(shell, Tone(CREAM.base, CREAM.shade, WOOD.shade), stroke("M36,20V95M58,20V95M10,49.5H90M10,69.5H90", LEATHER.base, 3), studs, depth=7),
        cel("M50,10H62C78,16 89,34 89,56L82,57C80,40 72,26 60,20H50Z", RED, depth=2.5),
        stroke(oval(29, 20, 9), INK, 8) + stroke(oval(29, 20, 9), GOLD.base, 3.5),
    )


def _football():
    def patch(x, y, radius, turn):
        return polygon(polar(x, y, radius, turn + 72 * i) for i in range(5))

    spokes = range(-90, 270, 72)
    patches = patch(50, 50, 15, -90) + "".join(patch(*polar(50, 50, 43, a), 15, a + 180) for a in spokes)
    seams = "".join(
        polyline([(50, 50), polar(50, 50, 40, a)]) + polyline([polar(50, 50, 40, a + 18), polar(50, 50, 40, a + 54)])
        for a in spokes
    )
    return _round_item(cel(oval(50, 50, 42), WHITE, stroke(seams, COAL.base), fill(patches, COAL.base), depth=8))


def _coin():
    well = fill(oval(50, 50, 30), GOLD.shade) + fill(oval(51.5, 52, 27.5), GOLD.base)
    bolt = place(place(fill(BOLT, COPPER.shade), x=1, y=1), stroke(BOLT, COPPER.shade, 1.5), fill(BOLT, CREAM.base), x=50, y=49, scale=1.75)
    return _round_item(cel(oval(50, 50, 41), GOLD, well, bolt, depth=6)) + sparkle(25, 24, 14)


def _star():
    outline = "".join(
        polygon([polar(50, 54, 24, a - 36), polar(50, 54, 44, a - 5), polar(50, 54, 45, a), polar(50, 54, 44, a + 5), polar(50, 54, 24, a + 36), (50, 54)])
        for a in range(-90, 270, 72)
    )
    face = group(
        fill(oval(42, 51, 3.2, 5.5) + oval(58, 51, 3.2, 5.5), INK),
        fill(oval(34, 60, 4.5, 3) + oval(66, 60, 4.5, 3), RED.light),
        stroke("M44,62Q50,68 56,62", width=3),
    )
    return _round_item(cel(outline, GOLD, face, depth=5))


def _orb():
    halo = [(0, PAPER, 0.75), (0.45, PAPER, 0.3), (0.72, PAPER, 0.4), (0.84, PAPER, 0.85), (1, PAPER, 0)]
    return glow(oval(50, 50, 49.5), halo) + stroke(oval(50, 50, 41.5), PAPER, 2.2)


def pictures():
    yield Picture("Ball", (60, 80), (72, 96), figure(place(hammer(), x=30, y=39), weight=0.8, rim=1.6))
    yield Picture("ironBall", (104, 104), (52, 52), _iron_ball())
    yield Picture("grenade", (100, 100), (64, 64), _grenade())
    yield Picture("soccer_ball", (100, 100), (40, 40), _football())
    yield Picture("coin", (100, 100), (48, 48), _coin())
    yield Picture("star", (100, 100), (72, 72), _star())
    yield Picture("orb", (100, 100), (240, 240), _orb())
