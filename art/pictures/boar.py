"""The batter, waiting and swinging, and his small red cousin who rides the skateboard."""

from .palette import (
    COAL,
    CREAM,
    GOLD,
    INK,
    MOUTH,
    NAVY,
    PAPER,
    PINK,
    PURPLE,
    RED,
    STEEL,
    WHITE,
    WOOD,
)
from .parts import eye, fist, sleeve, swoosh
from .picture import Picture
from .svg import box, cel, figure, fill, group, inked, limb, oval, place, stroke, within

SKULL = (
    "M-40,-18C-34,-46 26,-52 46,-20C54,-8 55,2 62,10L53,13L58,25L47,25"
    "C38,48 -10,56 -34,40C-48,28 -46,0 -40,-18Z"
)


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
    barrel = limb((0, 26, 5), (0, -24, 5.5), (0, -66, 11), (0, -100, 13)) + oval(0, 31, 9, 5)
    bands = stroke("M-14,-56H14", RED.base, 6) + stroke("M3,-74V-96", WOOD.shade, 2)
    return place(cel(barrel, WOOD, bands, depth=4), x=x, y=y, turn=turn)


def _leg(hip_x, foot_x):
    hoof = cel("M-20,0C-20,-10 -14,-16 -10,-16H14Q17,-8 16,0Z", COAL, stroke("M-6,-8V0"), depth=3)
    return group(
        cel(limb((hip_x, 170, 22), (foot_x, 190, 14)), WHITE, depth=5),
        place(hoof, x=foot_x, y=206),
    )


def _trunk(kit):
    waist = "M36,154Q116,186 200,152"
    pinstripes = "".join(
        f"M{116 + 0.7 * x},60Q{116 + 1.3 * x},125 {116 + 0.9 * x},190" for x in range(-70, 71, 20)
    )
    markings = (
        stroke(pinstripes, GOLD.shade, 2),
        fill(waist + "V210H36Z", WHITE.base),
        stroke(waist, INK, 12) + stroke(waist, kit.base, 7.5),
    )
    buckle = cel(box(78, 158, 18, 15, 3), STEEL, depth=2, line=2)
    return cel(oval(116, 126, 76, 66), GOLD, *markings, depth=10) + buckle


def _tail(hide):
    curl = "M176,166C198,178 206,160 198,157C190,156 192,174 206,177"
    return stroke(curl, INK, 9) + stroke(curl, hide.base, 4)


def _arm(hide, kit, shoulder, elbow, hand):
    arm = cel(limb((*shoulder, 17), (*elbow, 15), (*hand, 11)), hide, depth=5)
    return arm + sleeve(shoulder, elbow, 20, GOLD, kit)


def _grip(x, y, turn):
    """The bat in two gloved fists."""
    gloves = place(fist(WHITE), y=14) + place(fist(WHITE), y=-9, mirror=True)
    return _bat(x, y, turn) + place(gloves, x=x, y=y, turn=turn, scale=0.95)


def _waiting(hide, kit, rim):
    return figure(
        _tail(hide),
        _leg(84, 72),
        _leg(146, 154),
        _trunk(kit),
        _arm(hide, kit, (170, 104), (194, 134), (168, 122)),
        _arm(hide, kit, (68, 128), (108, 150), (150, 136)),
        place(_head(hide, kit, roaring=False), x=86, y=78),
        _grip(160, 122, 17),
        rim=rim,
    )


def _swinging(hide, kit, rim):
    return swoosh("M10,128C2,70 28,26 76,12C42,40 26,80 34,126Z") + figure(
        _tail(hide),
        _leg(84, 62),
        _leg(150, 166),
        place(_trunk(kit), x=6),
        _arm(hide, kit, (76, 120), (84, 144), (112, 152)),
        place(_head(hide, kit, roaring=True), x=120, y=80, turn=4),
        _arm(hide, kit, (180, 124), (166, 156), (138, 158)),
        _grip(121, 155, -82),
        rim=rim,
    )


def pictures():
    for frame, draw in enumerate((_waiting, _swinging), start=1):
        yield Picture(f"batter{frame}", (220, 220), (190, 190), draw(PURPLE, NAVY, rim=1.8))
        # The rider's hooves rest on the deck, 15 game pixels below the centre of his 70.
        rider = place(draw(RED, COAL, rim=3), x=37, y=20, scale=0.665)
        yield Picture(f"batter{frame}sRED", (220, 220), (130, 130), rider)
