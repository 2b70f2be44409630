"""Pobbler, the catcher, in his five uniforms, and his mitt. Five units make a game pixel."""

from typing import NamedTuple

from .palette import (
    BLUE,
    COAL,
    COPPER,
    CREAM,
    GOLD,
    ICE,
    INK,
    LEATHER,
    MOUTH,
    RED,
    RUDDY,
    SKIN,
    SLATE,
    STEEL,
    TEAL,
    WHITE,
    Tone,
)
from .parts import eye, fist, open_hand
from .picture import Picture
from .svg import box, cel, figure, fill, group, inked, limb, oval, place, stroke, within


class Uniform(NamedTuple):
    coat: Tone
    pads: Tone
    piping: str
    is_robot: bool = False


UNIFORMS = {
    "catcher": Uniform(BLUE, BLUE, ICE.base),
    "REDcatcher": Uniform(RED, RED, CREAM.base),
    "WHITEcatcher": Uniform(WHITE, STEEL, BLUE.base),
    "BLACKcatcher": Uniform(COAL, COAL, GOLD.base),
    "ROBOcatcher": Uniform(STEEL, TEAL, TEAL.light, is_robot=True),
}

MOUSTACHE = (
    "M-10,13C-30,8 -46,22 -47,44Q-40,45 -36,39Q-32,47 -24,40Q-18,45 -10,37"
    "Q-2,46 5,41Q14,49 19,41Q25,47 33,45C32,22 12,8 -10,13Z"
)


def _cap(tone):
    crown = "M-40,-36C-58,-46 -42,-62 -4,-61C34,-60 62,-44 44,-28Z"
    band = "M-41,-39Q2,-45 45,-32L44,-22Q2,-34 -41,-29Z"
    peak = "M14,-30C-8,-37 -42,-37 -55,-24C-52,-18 -42,-21 -32,-24C-16,-28 0,-28 14,-28Z"
    anchor = stroke("M0,-6V6M-3.5,-2.5H3.5M-6,2Q0,10 6,2", INK, 1.9)
    return group(
        cel(crown, tone, depth=5),
        cel(band, GOLD, depth=2, line=2.2),
        cel(peak, COAL, depth=2.5, line=2.2),
        place(cel(oval(0, 0, 9.5), GOLD, anchor, depth=2, line=2), x=-13, y=-47),
    )


def _human_face():
    whiskers = "M-30,24Q-35,30 -36,38M-20,26Q-23,32 -24,39M2,27Q5,33 5,40M14,25Q19,32 19,40"
    return group(
        cel(oval(0, 4, 44, 41), SKIN, fill(oval(24, 16, 10, 7), RUDDY.base, 0.75), depth=5),
        cel("M32,-24L46,-24C53,-16 54,-8 50,0L36,4C37,-6 36,-14 32,-24Z", WHITE, depth=3, line=2.2),
        cel(oval(44, 8, 8, 10), SKIN, stroke("M42,4Q49,7 43,13", SKIN.shade, 2), depth=2, line=2.2),
        inked(oval(-9, 44, 8, 7.5), MOUTH, 2.2),
        eye(-23, -2, 10, 12, (-0.8, -0.1), pupil=0.46),
        eye(5, -1, 11.5, 13, (-0.8, -0.1), pupil=0.43),
        cel(MOUSTACHE, WHITE, stroke(whiskers, WHITE.shade, 2.2), depth=4, line=2.2),
        cel(oval(-11, 14, 12, 10), RUDDY, depth=3, line=2.2),
    )


def _robot_face():
    bristles = "".join(f"M{x},24V46" for x in range(-32, 22, 9))
    lamps = "M-31,-3L-17,-10V7H-31ZM1,-10L16,-3V7H1Z"
    rivets = "".join(oval(33, y, 2.2) for y in (-10, 30))
    return group(
        stroke("M46,0L60,-36", width=4.5),
        cel(oval(61, -40, 6), RED, depth=2, line=2.2),
        cel(box(38, -6, 14, 26, 5), SLATE, depth=3),
        cel(box(-43, -32, 86, 74, 20), STEEL, fill(rivets, SLATE.base), depth=6),
        inked(box(-38, -16, 62, 29, 11), INK, 1),
        stroke(lamps, TEAL.light, 3) + fill(lamps, ICE.base),
        cel(
            "M-30,21H14Q24,28 25,44H-41Q-40,28 -30,21Z", SLATE, stroke(bristles, width=1.8), depth=3
        ),
        cel(oval(-8, 18, 8, 7), RED, depth=2.5, line=2.2),
    )


def head(uniform=UNIFORMS["catcher"]):
    """Facing left, with the eyes about (-9, -2)."""
    cap = place(_cap(uniform.coat), turn=3)
    if uniform.is_robot:
        return _robot_face() + cap
    brows = limb((-36, -12, 3), (-27, -16, 4), (-19, -23, 3.4)) + limb(
        (0, -23, 3.4), (9, -16, 4.2), (20, -12, 3)
    )
    sweat = cel("M0,-10C4,-3 7,0 7,4A7,7 0 0 1 -7,4C-7,0 -4,-3 0,-10Z", ICE, depth=2.5, line=1.8)
    return (
        _human_face()
        + cap
        + cel(brows, WHITE, depth=2, line=1.8)
        + place(sweat, x=30, y=-6, scale=0.8)
    )


def _leg(x, pads):
    boot = "M16,-12V0H-26C-28,-10 -18,-16 -6,-16Z"
    guard = cel(box(-16, -44, 33, 34, 14), pads, stroke("M-15,-22Q0,-17 16,-22", width=2), depth=4)
    return place(
        cel(boot, COAL, depth=3),
        guard,
        cel(oval(-1, -35, 12, 10), STEEL, depth=3, line=2),
        x=x,
        y=181,
    )


def _body(uniform):
    coat, pads = uniform.coat, uniform.pads
    skin = SLATE if uniform.is_robot else SKIN
    protector = "M56,96H128C140,116 136,146 118,164Q92,174 68,162C50,146 46,116 56,96Z"
    ribs = "M48,126Q92,140 138,126M52,142Q92,156 134,142M92,120V170"
    return figure(
        cel(limb((70, 112, 15), (44, 108, 12)), coat, depth=4),
        place(open_hand(skin), x=40, y=93, turn=80, mirror=True, scale=0.95),
        cel(oval(107, 117, 66, 56), coat, depth=9),
        cel(protector, pads, stroke(ribs, uniform.piping, 2.8), depth=5),
        _leg(68, pads),
        _leg(140, pads),
        cel(
            limb((152, 106, 15), (171, 126, 13), (156, 136, 11)),
            coat,
            stroke("M154,122L166,148", GOLD.base, 4),
            depth=4,
        ),
        place(fist(skin), x=145, y=137, mirror=True, turn=-20, scale=0.85),
        place(head(uniform), x=110, y=76, scale=0.98),
        rim=3.2,
    )


def _mitt():
    """On its 100 by 150 frame. It keeps to the left, where its body is, and off Pobbler's face."""
    fingers = (
        limb((54, 92, 18), (65, 66, 11), (65, 48, 9.5)),
        limb((48, 76, 14), (56, 46, 11), (53, 29, 10.5)),
        limb((38, 70, 14), (41, 42, 11), (35, 23, 11)),
    )
    palm = "M16,80C20,52 50,50 66,72C76,86 72,122 44,125C24,125 12,104 16,80Z"
    heel = "M74,76C77,100 66,125 44,126C24,125 12,104 16,80"
    pocket = oval(36, 79, 21, 26)
    hollow = fill(oval(38, 82, 20, 24), COPPER.base) + fill(oval(39, 83, 10, 13), COPPER.light)
    webbing = stroke("M6,46L32,40M6,60L32,54M18,26L19,70", CREAM.base, 3)
    thumb = limb((16, 74, 8.5), (18, 95, 11), (34, 113, 11.5))

    def lacing(course):
        return stroke(course, LEATHER.base, 2.4, dash="3.5 6")

    return figure(
        cel(box(36, 114, 30, 22, 7), RED, fill(oval(55, 131, 2.4), CREAM.base), depth=3),
        cel("M10,74C6,54 10,34 26,24L36,70Z", LEATHER, webbing, depth=3),
        *(cel(finger, GOLD, depth=4) for finger in fingers),
        stroke(heel, width=5),
        fill(heel, GOLD.shade),
        fill(palm, GOLD.base),
        lacing("M31,25Q54,26 68,52M67,84Q66,108 52,118"),
        inked(pocket, COPPER.shade, 1.4),
        within(pocket, hollow),
        cel(thumb, GOLD, lacing("M15,75Q14,100 34,114"), depth=4),
        rim=3.2,
    )


def pictures():
    for name, uniform in UNIFORMS.items():
        yield Picture(name, (200, 200), (110, 110), _body(uniform))
    yield Picture("shield", (100, 150), (56, 84), place(_mitt(), x=2))
    with_mitt = _body(UNIFORMS["catcher"]) + place(_mitt(), x=3, y=24, scale=0.86)
    yield Picture("captain", (200, 200), (100, 100), with_mitt)
