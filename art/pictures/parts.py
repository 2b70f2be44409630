"""Pieces that several pictures share. Unless given a position, each is drawn about (0, 0)."""

from .palette import GOLD, INK, LEATHER, PAPER, RED, SKIN, WHITE, WOOD
from .svg import box, cel, fill, group, heading, inked, limb, oval, place, star, stroke, within

BOLT = "M-2,-12H7L2,-3H8L-5,13L-2,2H-8Z"


def eye(x, y, rx, ry, look=(0, 0), pupil=0.55):
    """`look` runs from -1 to 1 on each axis."""
    radius = rx * pupil
    px, py = x + look[0] * (rx - radius), y + look[1] * (ry - radius)
    white = oval(x, y, rx, ry)
    glint = fill(oval(px - 0.35 * radius, py - 0.45 * radius, 0.33 * radius), PAPER)
    return inked(white, PAPER, 1.8) + within(
        white, fill(oval(px, py, radius, 1.15 * radius), INK), glint
    )


def fist(tone=SKIN):
    """Knuckles to the right, thumb on top."""
    return group(
        cel(box(-13, -13, 28, 27, 11), tone, stroke("M7,-2H15M7,6H15", width=2), depth=3.5),
        stroke("M-4,-4Q3,-2 7,-7", width=2),
    )


def open_hand(tone=SKIN):
    """Fingers spread to the right, thumb on top."""
    tips = ((20, -11), (25, 0), (21, 11), (3, -19))
    fingers = "".join(limb((0.2 * x, 0.45 * y, 5.6), (x, y, 4.6)) for x, y in tips)
    return cel(
        oval(0, 0, 12.5) + fingers, tone, stroke("M-4,-4Q3,-2 3,5", tone.shade, 2), depth=2.5
    )


def sleeve(shoulder, elbow, radius, cloth, cuff, *markings):
    """A short sleeve. Its markings are drawn with the arm pointing right from (0, 0)."""
    r = radius
    outline = f"M0,{-r}L{r},{-r + 1}Q{r + 4},0 {r},{r - 1}L0,{r}A{r},{r} 0 0 1 0,{-r}Z"
    hem = inked(f"M{r - 6},{-r}Q{r - 1},0 {r - 6},{r}h20V{-r}Z", cuff.base, 1.6)
    drawing = cel(outline, cloth, *markings, hem, depth=3.5)
    return place(drawing, x=shoulder[0], y=shoulder[1], turn=heading(shoulder, elbow))


def hammer():
    """Head up, on the game's 60 by 80 frame: the head covers the middle, the pommel ends at 38."""
    return group(
        cel(
            box(-5, 8, 10, 26, 3), WOOD, stroke("M-5,24L5,21M-5,30L5,27", LEATHER.base, 2), depth=2
        ),
        cel(box(-7, 30, 14, 6, 3), GOLD, depth=1.5, line=2),
        cel(
            box(-23, -23, 46, 37, 11),
            WHITE,
            stroke("M-14,-24V15M14,-24V15", "#8794b0", 2),
            place(inked(BOLT, GOLD.base, 1.3), y=-5, scale=0.95),
            depth=4.5,
        ),
    )


def baseball(radius):
    seams = "M-15,-17Q-2,0 -15,17M15,-17Q2,0 15,17"
    stitches = "M-14,-9L-8,-12M-12,0H-5M-14,9L-8,12M14,-9L8,-12M12,0H5M14,9L8,12"
    ball = cel(
        oval(0, 0, 20), WHITE, place(stroke(seams + stitches, RED.base, 1.8), turn=25), depth=4
    )
    return place(ball, scale=radius / 20)


def sparkle(x, y, radius, colour=PAPER):
    return fill(star(x, y, radius, 0.28 * radius, 4), colour)


def swoosh(outline):
    """A streak of speed that shows on light and dark skies alike."""
    return stroke(outline, INK, 2.5, opacity=0.45) + fill(outline, PAPER, 0.95)
