"""The batter, waiting and swinging, and his small red cousin who rides the skateboard."""

from .palette import COAL, CREAM, GOLD, INK, MOUTH, NAVY, PAPER, PINK, PURPLE, RED, WHITE, WOOD
from .parts import eye, fist, swoosh
from .picture import Picture
from .svg import box, cel, figure, fill, group, inked, limb, oval, place, star, stroke, within

SKULL = "M-40,-18C-34,-46 26,-52 46,-20C54,-8 55,2 62,10L53,13L58,25L47,25C38,48 -10,56 -34,40C-48,28 -46,0 -40,-18Z"


def _tusk(x, y, turn, scale):
    tusk = cel("M-6,4C-14,-6 -13,-20 -6,-30C-4,-18 2,-10 7,-4Q4,6 -6,4Z", CREAM, depth=3, line=2.2)
    return place(tusk, x=x, y=y, turn=turn, scale=scale)


def _mouth(roaring):
    if roaring:
        jaws = "M-36,22L22,14C24,40 6,54 -12,53C-28,52 -36,40 -36,22Z"
        inside = fill(oval(-6, 52, 17, 12), RED.light) + fill("M-36,20L22,12V22L-36,32Z", PAPER)
    else:
        jaws = "M-34,26L24,14C22,32 6,41 -12,41C-24,41 -32,36 -34,26Z"
        inside = fill(jaws, PAPER) + stroke("M-20,26V42M-9,26V42M2,22V40M13,18V36", width=1.6)
    return inked(jaws, MOUTH) + within(jaws, inside)


def _head(hide, kit, roaring):
    ear = "M0,0C0,-18 14,-32 32,-34C36,-16 30,2 14,10Z"
    hollow = fill("M9,0C10,-12 17,-21 26,-25C27,-14 23,-4 15,2Z", PINK.shade)
    helmet = "M-42,-22C-44,-52 -18,-64 6,-63C32,-62 50,-44 49,-16C20,-28 -14,-28 -42,-22Z"
    peak = "M4,-28C-18,-37 -50,-36 -64,-24C-62,-18 -52,-19 -44,-20C-28,-23 -12,-23 4,-24Z"
    nostrils = fill(oval(-45, 11, 3.4, 6) + oval(-31, 11, 4, 6.5), MOUTH)
    return group(
        place(cel(ear, hide, depth=3), x=-22, y=-42, mirror=True, scale=0.8),
        _tusk(-50, 30, -22, 0.9),
        cel(SKULL, hide, depth=7),
        _mouth(roaring),
        eye(-25, -9, 7.5, 8.5, (-0.8, 0.2), pupil=0.5),
        eye(3, -7, 10, 10, (-0.8, 0.2), pupil=0.42),
        fill("M-38,-22L-14,-13L-16,-8L-38,-16ZM-10,-8L-11,-14L19,-24L21,-16Z", INK),
        cel("M-38,-5C-22,-6 -8,2 -4,12C-4,24 -22,29 -38,28Z", hide, depth=4, line=0),
        stroke("M-38,-6C-26,-7 -16,-3 -10,3M-38,29C-16,29 6,22 26,12M22,8Q28,10 29,17"),
        cel(oval(-38, 11, 19, 16), PINK, nostrils, depth=4),
        _tusk(10, 32, 22, 1),
        cel(helmet, kit, stroke("M-24,-46Q-14,-56 0,-56", PAPER, 3.5, opacity=0.8), depth=6),
        cel(peak, kit, depth=3),
        place(cel(ear, hide, hollow, depth=3), x=30, y=-26, turn=8),
    )


def _bat(x, y, turn):
    """Gripped at (x, y), and pointing up before it is turned."""
    barrel = limb((0, 14, 5), (0, -24, 5.5), (0, -66, 12), (0, -98, 13.5)) + oval(0, 20, 9, 5)
    bands = stroke("M-14,-56H14", RED.base, 6) + stroke("M3,-74V-96", WOOD.shade, 2)
    return place(cel(barrel, WOOD, bands, depth=4), x=x, y=y, turn=turn)


def _leg(hip_x, foot_x, hide):
    hoof = cel("M-20,0C-20,-10 -14,-16 -10,-16H14Q17,-8 16,0Z", COAL, stroke("M-6,-8V0"), depth=3)
    return group(
        cel(limb((hip_x, 170, 22), (foot_x, 190, 14)), WHITE, depth=5),
        place(hoof, x=foot_x, y=206),
    )


def _trunk(hide, kit):
    belt = stroke("M30,160Q112,196 200,158", INK, 13) + stroke("M30,160Q112,196 200,158", kit.base, 8)
    breeches = fill("M30,160Q112,196 200,158V210H30Z", WHITE.base)
    badge = inked(star(76, 146, 14, 7, 5), kit.base, 1.5)
    return group(
        stroke("M188,160C206,166 212,150 204,147C196,146 198,162 211,166", INK, 9),
        stroke("M188,160C206,166 212,150 204,147C196,146 198,162 211,166", hide.base, 4),
        cel(oval(113, 128, 81, 66), GOLD, breeches, belt, badge, depth=10),
    )


def _arm(hide, shoulder, elbow, hand):
    arm = cel(limb((*shoulder, 21), (*elbow, 18), (*hand, 13)), hide, depth=5)
    return arm + place(fist(hide), x=hand[0], y=hand[1], mirror=True, scale=1.15)


def _waiting(hide, kit, rim):
    return figure(
        _leg(82, 72, hide),
        _leg(144, 152, hide),
        _trunk(hide, kit),
        _arm(hide, (52, 122), (84, 160), (134, 146)),
        place(_head(hide, kit, roaring=False), x=90, y=77),
        _bat(144, 134, 24),
        place(fist(hide), x=137, y=148, scale=1.1),
        _arm(hide, (172, 110), (188, 144), (150, 126)),
        rim=rim,
    )


def _swinging(hide, kit, rim):
    body = figure(
        _leg(78, 60, hide),
        _leg(146, 164, hide),
        _trunk(hide, kit),
        place(_head(hide, kit, roaring=True), x=104, y=76, turn=-7),
        _bat(118, 160, -76),
        place(fist(hide), x=104, y=157, turn=90, scale=1.1),
        _arm(hide, (172, 118), (160, 152), (126, 162)),
        rim=rim,
    )
    return body + swoosh("M22,156C44,204 130,214 190,182C130,200 66,192 44,160Z")


def pictures():
    for frame, draw in enumerate((_waiting, _swinging), start=1):
        yield Picture(f"batter{frame}", (220, 220), (190, 190), draw(PURPLE, NAVY, rim=1.8))
        # The rider's hooves rest on the deck, 15 game pixels below the centre of his 70.
        rider = place(draw(RED, COAL, rim=3), x=37, y=20, scale=0.665)
        yield Picture(f"batter{frame}sRED", (220, 220), (130, 130), rider)
