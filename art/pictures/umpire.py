"""The umpire who turns up, thumb raised, when an inning is won."""

from .palette import COAL, GOLD, MOUTH, PAPER, RED, RUDDY, SKIN, TEAL, WHITE
from .parts import baseball, eye, sparkle
from .picture import Picture
from .svg import (
    box,
    cel,
    figure,
    fill,
    group,
    inked,
    limb,
    oval,
    place,
    polar,
    polygon,
    stroke,
    within,
)

MOUSTACHE = "M0,14C10,10 18,16 26,16Q33,16 35,9C40,24 14,30 0,21Z"


def _medallion():
    disc = oval(100, 104, 84)
    rays = "".join(
        polygon([(100, 104), polar(100, 104, 99, a), polar(100, 104, 99, a + 15)])
        for a in range(0, 360, 30)
    )
    stripes = "".join(f"M{100 + 0.7 * x},140L{100 + 1.2 * x},200" for x in range(-66, 67, 22))
    shirt = cel(
        "M24,200C26,160 56,146 100,146C144,146 174,160 176,200Z",
        WHITE,
        stroke(stripes, COAL.shade, 9),
    )
    collar = cel(
        "M68,144L100,166L132,144L136,158L116,178L100,166L84,178L64,158Z", COAL, depth=2, line=2
    )
    return group(
        cel(oval(100, 104, 90), GOLD, depth=3, line=2),
        inked(disc, TEAL.base, 2),
        within(disc, fill(rays, TEAL.light, 0.5), shirt, collar),
    )


def _head():
    face = (
        "M-38,-30H38C42,-14 52,4 50,26C48,52 24,64 0,64C-24,64 -48,52 -50,26"
        "C-52,4 -42,-14 -38,-30Z"
    )
    grin = "M-35,18Q0,30 35,18C32,42 16,51 0,51C-16,51 -32,42 -35,18Z"
    teeth = group(
        fill(oval(0, 54, 17, 10), RED.light),
        inked("M-36,14H36V27Q0,46 -36,27Z", PAPER, 1),
        stroke("M-20,20V33M-7,20V36M7,20V36M20,20V33", WHITE.shade, 1.2),
    )
    ears = "".join(cel(oval(x, 4, 9, 12), SKIN, depth=3, line=2.2) for x in (-47, 47))
    sideburns = fill("M-50,-30H-33L-37,2H-50ZM50,-30H33L37,2H50Z", COAL.base)
    cheeks = fill(oval(-33, 11, 9, 6) + oval(33, 11, 9, 6), RED.base, 0.35)
    return group(
        ears,
        cel(
            face,
            SKIN,
            cheeks,
            sideburns,
            stroke("M-7,57Q0,59 7,57", SKIN.shade, 2),
            depth=5,
            line=2.2,
        ),
        inked(grin, MOUTH, 2) + within(grin, teeth),
        eye(-17, -4, 9, 10, (-0.2, 0.1)),
        stroke("M9,-1Q18,-10 28,-2M27,-3L32,-6", width=3.2),
        cel(limb((-30, -16, 2.5), (-20, -21, 3.6), (-9, -19, 2.8)), COAL, depth=1.5, line=1.5),
        cel(limb((9, -14, 2.8), (20, -17, 3.6), (31, -13, 2.5)), COAL, depth=1.5, line=1.5),
        cel(MOUSTACHE, COAL, depth=2, line=1.5),
        place(cel(MOUSTACHE, COAL, depth=2, line=1.5), mirror=True),
        cel(oval(0, 10, 10.5, 9.5), RUDDY, depth=3, line=1.8),
        cel("M-42,-28C-46,-62 -20,-72 0,-72C20,-72 46,-62 42,-28Z", COAL, line=2.2),
        place(baseball(10), y=-54),
        cel(
            "M-50,-24C-40,-44 40,-44 50,-24C46,-20 30,-30 0,-30C-30,-30 -46,-20 -50,-24Z",
            COAL,
            depth=2.5,
            line=2.2,
        ),
    )


def _thumbs_up():
    hand = limb((-6, -8, 9), (-5, -25, 7.5)) + box(-17, -12, 30, 36, 11)
    fingers = "".join(
        cel(box(-1, y, 21 - i, 9, 4.5), SKIN, depth=2, line=1.7)
        for i, y in enumerate((-12, -3, 6, 15))
    )
    cuff = cel(box(-17, 21, 30, 12, 4), RED, depth=2.5, line=2)
    return cuff + cel(hand, SKIN, depth=4, line=2.2) + fingers


def pictures():
    portrait = figure(
        _medallion(),
        place(_head(), x=106, y=88, turn=6),
        place(_thumbs_up(), x=38, y=152, turn=-14),
        weight=1,
        rim=1.6,
    )
    yield Picture(
        "tobrin", (200, 200), (280, 280), portrait + sparkle(24, 112, 9) + sparkle(160, 58, 7)
    )
