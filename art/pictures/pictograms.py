"""The signs on the buttons, each about (0, 0) and within some 30 units of it."""

from .palette import (
    BLUE,
    COPPER,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    INK,
    LEATHER,
    PAPER,
    RED,
    STEEL,
    TEAL,
    WHITE,
)
from .svg import (
    box,
    cel,
    fill,
    group,
    inked,
    limb,
    oval,
    place,
    polar,
    polygon,
    star,
    stroke,
    within,
)


def _solid(outline, *markings, tone=CREAM):
    return cel(outline, tone, *markings, depth=3, line=3)


def _wire(outline, width=5, colour=CREAM.base):
    return stroke(outline, INK, width + 6) + stroke(outline, colour, width)


def pause():
    return _solid(box(-18, -21, 13, 42, 4) + box(5, -21, 13, 42, 4))


def play():
    return _solid("M-14,-20Q-14,-26 -8,-23L24,-4Q28,0 24,4L-8,23Q-14,26 -14,20Z")


def home():
    house = "M0,-28L29,-1H20V23H-20V-1H-29Z"
    return _solid(house, inked("M-5,24V9A5,5 0 0 1 5,9V24Z", COPPER.base))


def clockwise():
    return _solid("M22,13A25.5,25.5 0 1 1 14,-21L21,-28L26,-1L-1,-5L6,-12A13.5,13.5 0 1 0 11.5,7Z")


def restart():
    return place(clockwise(), mirror=True)


def left_arrow(tone=CREAM):
    return _solid("M-27,0L-1,-24V-10H24V10H-1V24Z", tone=tone)


def turn_block():
    arrow = "M-27,4A27,27 0 0 1 17,-17L23,-23L28,1L4,-4L10,-10A17,17 0 0 0 -17,4Z"
    return place(_solid(arrow), y=-3) + place(
        _solid(box(-13, -8, 26, 16, 2), tone=GOLD), y=17, turn=20
    )


def _speaker():
    return _solid("M-27,-9H-16L0,-23V23L-16,9H-27Z")


def sound_on():
    return _speaker() + _wire("M10,-8Q15,0 10,8M19,-17Q31,0 19,17", 4)


def sound_off():
    return _speaker() + _wire("M11,-8L27,8M27,-8L11,8")


def magnifier(sign):
    return group(
        _solid(limb((10, 10, 5), (23, 23, 6)), tone=GOLD),
        _solid(oval(-5, -5, 22), tone=WHITE),
        stroke({"+": "M-16,-5H6M-5,-16V6", "-": "M-16,-5H6"}[sign], INK, 7),
    )


def cog():
    profile = ((-14, 21), (-9, 29), (9, 29), (14, 21))
    teeth = polygon(polar(0, 0, r, tooth + a) for tooth in range(0, 360, 45) for a, r in profile)
    return _solid(teeth, inked(oval(0, 0, 7), COPPER.base, 3))


def speech_bubble():
    dots = fill("".join(oval(x, -4, 4) for x in (-12, 0, 12)), INK)
    return _solid(box(-27, -22, 54, 37, 15) + "M-16,10H2L-19,27Z", dots)


def two_people():
    def person(x, y, tone):
        return place(
            _solid("M-16,22C-16,-2 16,-2 16,22Z", tone=tone),
            _solid(oval(0, -9, 10), tone=tone),
            x=x,
            y=y,
        )

    return person(12, -5, GOLD) + person(-10, 1, CREAM)


def shopping_bag():
    bag = _solid("M-19,-11H19L23,25H-23Z", fill(star(0, 9, 11, 5, 5), COPPER.base))
    return _wire("M-9,-10C-11,-30 11,-30 9,-10", 3.5) + bag


def trophy():
    return group(
        _wire("M-15,-17H-26Q-26,0 -10,2M15,-17H26Q26,0 10,2", 3, GOLD.base),
        _solid(
            "M-17,-24H17C17,-2 12,6 4,9V18H-4V9C-12,6 -17,-2 -17,-24Z",
            fill(star(0, -10, 8, 3.6, 5), PAPER),
            tone=GOLD,
        ),
        _solid(box(-14, 18, 28, 8, 2)),
    )


def envelope():
    return _solid(
        box(-27, -19, 54, 38, 4), stroke("M-26,-17L0,5L26,-17M-26,18L-9,-2M26,18L9,-2", width=2.6)
    ) + inked(oval(0, 4, 4.5), RED.base, 2)


def padlock(is_open):
    shackle = "M2,-2V-15A11,11 0 0 1 24,-15V-10" if is_open else "M-11,-2V-13A11,11 0 0 1 11,-13V-2"
    keyhole = fill(oval(0, 8, 4.6) + box(-2.2, 8, 4.4, 11, 2), INK)
    body = _solid(box(-19, -4, 38, 30, 6), keyhole, tone=GOLD)
    return _wire(shackle, 5.5, STEEL.base) + place(body, x=-8 if is_open else 0)


def backpack():
    return group(
        _wire("M-7,-22Q0,-33 7,-22", 3, LEATHER.light),
        _solid(box(-28, 2, 56, 20, 6), tone=LEATHER),
        _solid("M-21,22V-6C-21,-30 21,-30 21,-6V22Q21,27 16,27H-16Q-21,27 -21,22Z", tone=COPPER),
        cel(box(-12, 8, 24, 13, 4), GOLD, depth=2, line=2.2),
        cel("M-21,-6C-21,-30 21,-30 21,-6Q0,6 -21,-6Z", CREAM, depth=3, line=2.2),
        inked(box(-3, -5, 6, 9, 2), GOLD.base, 2),
    )


def resize(wider):
    """A block between two arrows. It also reads when the game turns it to mean height."""
    arrow = "M35,0L20,15V6H12V-6H20V-15Z" if wider else "M10,0L25,-15V-6H34V6H25V15Z"
    block = _solid(box(-5, -24, 10, 48, 2) if wider else box(-3, -24, 6, 48, 2), tone=GOLD)
    return block + inked(arrow, CREAM.base, 2.6) + place(inked(arrow, CREAM.base, 2.6), mirror=True)


def pin():
    head = "M-12,-29H12V-22L8,-20V-6Q17,-2 17,6H-17Q-17,-2 -8,-6V-20L-12,-22Z"
    return place(
        inked("M-3,6H3L0,32Z", STEEL.light, 2.6), _solid(head, tone=RED), turn=35, scale=1.05
    )


def paint_palette():
    board = (
        "M2,-26C20,-26 31,-14 30,-1C29,10 18,6 13,10C8,15 15,26 0,27"
        "C-18,27 -30,15 -30,0C-30,-15 -16,-26 2,-26Z"
    )
    blobs = ((-11, 13, BLUE), (-17, -3, GREEN), (-4, -14, GOLD), (14, -10, RED))
    return _solid(board, *(inked(oval(x, y, 6), tone.base, 1.2) for x, y, tone in blobs))


def landscape():
    frame = box(-28, -23, 56, 46, 5)
    bands = "".join(
        fill(box(-28, y, 56, 50), colour)
        for y, colour in ((-23, BLUE.base), (-10, BLUE.light), (2, ICE.base))
    )
    hills = inked("M-30,24V14L-12,-4L2,12L12,4L30,20V24Z", GREEN.base, 2)
    return (
        _wire(frame, 4)
        + within(frame, bands, inked(oval(13, -10, 6), GOLD.base, 1.6), hills)
        + stroke(frame, CREAM.base, 4)
    )


def move(mover):
    """Four arrowheads round the thing that moves."""
    tips = "".join(
        place(inked("M0,-38L9,-28H-9Z", CREAM.base, 2.4), turn=turn) for turn in range(0, 360, 90)
    )
    return tips + mover


def comet():
    tail = "M-4,-6L32,-32L22,-12L34,-14L10,16Z"
    face = fill(oval(-15, 7, 2.6, 4.4) + oval(-4, 7, 2.6, 4.4), INK) + stroke("M-14,16Q-9,20 -4,16")
    return _solid(tail, tone=COPPER) + _solid(oval(-8, 9, 20), face, tone=GOLD)


def quill():
    vane = "M28,-31C30,-8 18,12 -12,16C-16,-8 2,-28 28,-31Z"
    ripples = stroke("M-32,29Q-24,23 -16,29T0,29T16,29T32,29", TEAL.light, 4)
    return (
        ripples
        + _solid(vane, stroke("M8,-8L24,-7M-2,3L14,6M6,-7L4,-22", WHITE.shade), tone=WHITE)
        + stroke("M16,-18Q-6,4 -22,26", width=3.5)
    )
