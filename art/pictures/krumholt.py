"""Krumholt, the pitcher: one jointed figure in five poses. Four units make a game pixel."""

from typing import NamedTuple

from .palette import (
    BLUE,
    COAL,
    COPPER,
    CREAM,
    GOLD,
    INK,
    LEATHER,
    MOUTH,
    PAPER,
    RED,
    RUDDY,
    SKIN,
    TEAL,
    WHITE,
)
from .parts import BOLT, eye, fist, hammer, open_hand, sleeve, swoosh
from .picture import Picture
from .svg import (
    box,
    cel,
    figure,
    fill,
    group,
    heading,
    inked,
    limb,
    oval,
    place,
    polar,
    stroke,
    within,
)

Point = tuple[float, float]


class Face(NamedTuple):
    look: Point = (0.7, 0)
    frown: float = 4  # the brows' slant, in degrees
    mouth: str = "grin"
    wink: bool = False


class Arm(NamedTuple):
    elbow: Point
    hand: Point
    is_open: bool = False
    hammer: float | None = None  # how far the hammer in this hand is turned


class Leg(NamedTuple):
    knee: Point
    ankle: Point
    tilt: float = 0


class Pose(NamedTuple):
    hip: Point
    lean: float
    nod: float
    face: Face
    arms: tuple[Arm, Arm]  # the one on the left of the picture first
    legs: tuple[Leg, Leg]
    effects: str = ""


BEARD = (
    "M-25,0C-21,13 -10,15 0,13L33,6C45,14 49,28 46,40L53,43C51,52 45,57 39,59L41,67"
    "C35,70 29,70 24,68C22,76 15,82 7,84C7,78 4,74 -1,71C-7,72 -14,70 -20,66L-16,60"
    "C-25,58 -32,52 -36,44L-30,42C-36,30 -34,12 -25,0Z"
)
MOUSTACHE = (
    "M19,13C9,8 0,15 -6,19C-10,21 -15,20 -18,15C-20,32 4,35 19,22"
    "C30,32 52,28 51,11C47,17 43,17 39,14C33,10 25,9 19,13Z"
)
MOUTHS = {
    "grin": ("M2,24H36C35,36 27,41 19,41C10,41 3,35 2,24Z", box(0, 22, 40, 12)),
    "grit": (box(2, 24, 33, 16, 7), box(0, 22, 40, 20)),
    "shout": ("M4,22H34C37,40 30,53 19,53C8,53 2,40 4,22Z", box(0, 20, 40, 12)),
}
TORSO = (
    "M-40,2C-56,-20 -60,-60 -38,-79C-18,-94 22,-94 39,-78C60,-58 58,-18 41,2" "C20,12 -20,12 -40,2Z"
)
APRON = "M-20,-72H36C52,-50 56,-20 46,8C24,17 -10,17 -32,8C-36,-8 -33,-26 -22,-38Z"
ANKLE = 206  # puts the soles 25 game pixels below the frame's centre


def _mouth(kind):
    outline, teeth = MOUTHS[kind]
    bite = stroke("M12,26V40M20,26V40M28,26V40", width=1.4) if kind == "grit" else ""
    inside = within(outline, fill(oval(19, 52, 11, 9), RED.light), fill(teeth, PAPER), bite)
    return inked(outline, MOUTH, 2) + inside


def _brow(x, y, turn, mirror):
    tuft = "M10,3C4,5 -6,4 -14,2L-11,-1L-15,-5C-6,-8 4,-6 10,-3Q12,0 10,3Z"
    return place(
        cel(tuft, WHITE, depth=2, line=1.8), x=x, y=y, turn=turn, mirror=mirror, scale=0.92
    )


def _cap():
    dome = "M-33,-13C-38,-42 -16,-54 3,-53C22,-52 34,-41 34,-24C10,-27 -12,-22 -33,-13Z"
    bill = "M-2,-24C16,-34 46,-37 61,-27C63,-22 57,-19 50,-20C34,-24 16,-23 -2,-21Z"
    badge = place(inked(BOLT, GOLD.base, 1.5), x=12, y=-41, scale=0.72, turn=8)
    return group(
        cel(oval(0, -54, 5, 3.5), GOLD, depth=1.5, line=2),
        cel(dome, TEAL, stroke("M-2,-53Q-15,-42 -14,-20", TEAL.shade, 2), badge),
        cel(bill, TEAL, depth=3),
    )


def head(face=Face()):
    """Facing right, with the eyes about (15, -4)."""
    near_eye = (
        stroke("M-2,-1Q5,-6 12,-1", width=3) if face.wink else eye(5, -3, 7.5, 8.5, face.look)
    )
    strands = "M-20,36Q-19,48 -10,55M-4,48Q-2,58 6,66M22,52Q22,58 19,63M37,38Q38,46 34,53"
    return group(
        cel("M-26,-18C-40,-12 -42,-2 -47,3L-40,6L-45,17C-36,21 -28,19 -22,14Z", COPPER, depth=3),
        cel(oval(3, -2, 32, 29), SKIN, fill(oval(-9, 9, 8, 5), RUDDY.base, 0.7), depth=3),
        cel(BEARD, COPPER, stroke(strands, COPPER.shade, 2.6), depth=6),
        cel(
            oval(-27, 0, 7, 8.5),
            SKIN,
            stroke("M-25,-3Q-31,-1 -26,4", SKIN.shade, 2),
            depth=2,
            line=2.2,
        ),
        _mouth(face.mouth),
        eye(26, -4, 6.2, 8, face.look),
        near_eye,
        cel(MOUSTACHE, COPPER, depth=4, line=2.2),
        cel(oval(20, 8, 10.5, 8.5), RUDDY, depth=3, line=2.2),
        place(_cap(), y=-2),
        _brow(3, -16, face.frown, mirror=False),
        _brow(29, -17, -face.frown, mirror=True),
    )


def _torso():
    stripes = "".join(f"M{0.6 * x},-92Q{1.5 * x},-45 {0.8 * x},12" for x in range(-42, 43, 12))
    hem = stroke("M-26,4Q6,15 41,4", LEATHER.light, 1.8, dash="3 4")
    return group(
        cel(TORSO, CREAM, stroke(stripes, RED.base, 4.5), depth=7),
        cel(APRON, LEATHER, hem, depth=6),
        cel("M-47,-19Q2,-7 52,-19L50,-9Q2,3 -43,-9Z", COAL, depth=2, line=2),
        cel(box(-16, -17, 15, 15, 3), GOLD, fill(box(-11.5, -12.5, 6, 6, 1), INK), depth=2, line=2),
    )


def _arm(shoulder, arm, thumb_down):
    (x, y), forearm = arm.hand, heading(arm.elbow, arm.hand)
    stripes = stroke("M-20,-9H20M-20,0H20M-20,9H20", RED.base, 4)
    bracer = cel(box(-22, -13, 11, 26, 3), LEATHER, depth=2.5, line=2)
    hand = open_hand() if arm.is_open else fist()
    held = ""
    if arm.hammer is not None:
        shaft = cel(box(-5, -26, 10, 48, 4), LEATHER, depth=2)
        held = place(shaft, place(hammer(), y=-36, scale=0.95), x=x, y=y, turn=arm.hammer)
    return group(
        cel(limb((*shoulder, 14), (*arm.elbow, 13.5), (x, y, 10.5)), SKIN, depth=4),
        sleeve(shoulder, arm.elbow, 17, CREAM, TEAL, stripes),
        place(bracer, x=x, y=y, turn=forearm),
        held,
        place(hand, x=x, y=y, turn=forearm + 180 * thumb_down, mirror=thumb_down),
    )


def _leg(hip, leg):
    boot = "M-13,-8H10C11,-3 14,-2 18,-1C27,1 29,8 28,14H-14C-16,6 -14,0 -13,-8Z"
    shoe = cel(boot, LEATHER, fill(box(-18, 10, 50, 6), COAL.shade), depth=3.5)
    trousers = cel(limb((*hip, 18), (*leg.knee, 15), (*leg.ankle, 10)), BLUE, depth=4)
    return trousers + place(shoe, x=leg.ankle[0], y=leg.ankle[1], turn=leg.tilt)


def _posed(pose):
    def on_torso(x, y):
        return polar(*polar(*pose.hip, x, pose.lean), y, pose.lean + 90)

    neck_x, neck_y = on_torso(12, -99)
    body = figure(
        _arm(on_torso(36, -62), pose.arms[1], thumb_down=False),
        _leg(on_torso(18, -4), pose.legs[1]),
        _leg(on_torso(-18, -4), pose.legs[0]),
        place(_torso(), x=pose.hip[0], y=pose.hip[1], turn=pose.lean),
        _arm(on_torso(-40, -62), pose.arms[0], thumb_down=True),
        place(head(pose.face), x=neck_x, y=neck_y, turn=pose.nod),
        rim=2.8,
    )
    return pose.effects + body


def _spark(x, y, turn):
    return place(inked(BOLT, GOLD.base, 1.8), x=x, y=y, turn=turn, scale=0.95)


AT_REST = Pose(
    hip=(124, 171),
    lean=0,
    nod=0,
    face=Face(),
    arms=(Arm((68, 144), (44, 148), hammer=-6), Arm((198, 136), (180, 158))),
    legs=(Leg((102, 192), (97, ANKLE)), Leg((146, 192), (148, ANKLE))),
)
WOUND_UP = Pose(
    hip=(138, 171),
    lean=-11,
    nod=-5,
    face=Face(frown=20, mouth="grit", wink=True),
    arms=(Arm((58, 96), (68, 58), hammer=-52), Arm((190, 116), (214, 104), is_open=True)),
    legs=(Leg((116, 192), (116, ANKLE)), Leg((184, 166), (188, 190), tilt=-22)),
)
RELEASE = Pose(
    hip=(100, 178),
    lean=15,
    nod=-3,
    face=Face(look=(1, 0), frown=22, mouth="shout"),
    arms=(Arm((48, 120), (36, 146)), Arm((186, 130), (213, 116), is_open=True)),
    legs=(Leg((66, 196), (38, 197), tilt=24), Leg((152, 184), (160, ANKLE))),
    effects=swoosh("M44,62C84,-14 216,-8 238,88C204,14 104,4 44,62Z"),
)
FOLLOW_THROUGH = Pose(
    hip=(102, 168),
    lean=32,
    nod=8,
    face=Face(look=(1, -0.5), frown=-6),
    arms=(Arm((80, 76), (52, 66), is_open=True), Arm((190, 168), (182, 194))),
    legs=(Leg((58, 172), (34, 152), tilt=85), Leg((128, 190), (120, ANKLE))),
    effects=swoosh("M234,112C248,152 236,190 206,212C228,184 238,152 234,112Z"),
)
CALLING = Pose(
    hip=(122, 172),
    lean=5,
    nod=-10,
    face=Face(look=(0.3, -1), frown=-12, mouth="shout"),
    arms=(Arm((68, 78), (76, 42), is_open=True), Arm((200, 140), (180, 160))),
    legs=(Leg((100, 192), (94, ANKLE)), Leg((146, 192), (150, ANKLE))),
    effects=_spark(34, 52, -95) + _spark(40, 22, -55) + _spark(108, 17, 30),
)


def pictures():
    for frame, pose in enumerate((AT_REST, WOUND_UP, RELEASE, FOLLOW_THROUGH, CALLING), start=1):
        yield Picture(f"Pitcher{frame}", (250, 250), (140, 140), _posed(pose))
