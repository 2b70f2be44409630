"""What lies behind the world. It has no outlines, and lets the sky's colour show through."""

import random

from .palette import PAPER
from .picture import Picture
from .svg import blurred, box, fill, gradient, group, oval, place, stroke, within, without

WIDTH = 650


def _fading(height, solid_to, *parts):
    """Melts a range away at its foot and its outer end. The right end meets its mirror image."""
    canvas = box(-1, 0, WIDTH + 2, height + 1)
    foot = gradient(canvas, [(solid_to, "#000", 0), (0.99, "#000", 1)])
    end = gradient(canvas, [(0.005, "#000", 1), (0.16, "#000", 0)], towards=(1, 0))
    return without(foot + end, *parts)


def _peak(x, y, spread, rock, shade):
    """A snow-capped mountain with its summit at (x, y)."""
    outline = (
        "M-190,260L-104,122L-80,104L-46,50L-30,40L-8,5Q0,-4 8,5L40,56L56,62L98,128"
        "L116,138L200,260Z"
    )
    snow = "M-70,0H70V70L46,84L34,68L20,92L4,68L-14,86L-24,64L-52,78L-70,60Z"
    dark_side = "M0,-4L8,34L-4,56L18,104L6,138L40,260H220V0Z"
    drawing = fill(outline, rock) + within(outline, fill(snow, PAPER), fill(dark_side, shade, 0.38))
    return place(drawing, x=x, y=y, scale=spread)


def _far_range():
    behind = [
        _peak(x, y, s, "#c3d2ec", "#8496c8")
        for x, y, s in ((150, 128, 0.8), (395, 112, 0.85), (572, 132, 0.7))
    ]
    before = [_peak(x, y, s, "#a6b9e0", "#5f72b0") for x, y, s in ((275, 84, 1), (490, 100, 0.9))]
    return _fading(320, 0.58, group(*behind, *before, opacity=0.52))


def _firs(colour, spots):
    fir = "M0,-30L7,-17H4L10,-6H6L13,6H2V14H-2V6H-13L-6,-6H-10L-4,-17H-7Z"
    return "".join(place(fill(fir, colour), x=x, y=y, scale=size) for x, y, size in spots)


def _hill(ridge, top, foot, trees):
    outline = ridge + "V500H-2Z"
    crest = within(outline, stroke(ridge, PAPER, 7, opacity=0.22))
    return _firs(foot, trees) + gradient(outline, [(0, top, 1), (0.45, foot, 1)]) + crest


def _near_hills():
    # Every ridge is level at the right end, so that the mirror image carries it on.
    hills = (
        _hill(
            "M-2,150C70,140 120,62 210,62S330,118 410,112S560,70 652,70",
            "#a9d3cf",
            "#86b4bf",
            [(196, 60, 0.5), (212, 58, 0.65), (228, 61, 0.45), (540, 82, 0.5), (556, 78, 0.62)],
        ),
        _hill(
            "M-2,190C90,190 150,150 240,150S300,122 380,126S540,168 652,168",
            "#8cc4b0",
            "#6a9fa8",
            [
                (338, 122, 0.7),
                (358, 119, 0.95),
                (380, 123, 0.65),
                (150, 166, 0.7),
                (598, 163, 0.75),
            ],
        ),
        _hill(
            "M-2,280C80,270 170,204 270,208S420,250 500,240S590,222 652,222",
            "#74b39b",
            "#558b98",
            [(238, 205, 0.9), (262, 200, 1.2), (478, 237, 1), (502, 233, 1.3), (526, 232, 0.85)],
        ),
    )
    return _fading(500, 0.62, group(*hills, opacity=0.62))


def _cloud(x, y, size, mirror):
    puffs = ((-44, -10, 17), (-18, -22, 25), (14, -27, 30), (44, -13, 20))
    outline = box(-76, -14, 152, 20, 10) + "".join(oval(*puff) for puff in puffs)
    lit = place(fill(outline, PAPER), x=-3, y=-7)
    cloud = within(box(-90, -70, 180, 76), fill(outline, "#d9e6f7"), within(outline, lit))
    return place(cloud, x=x, y=y, scale=size, mirror=mirror)


def _clouds():
    # Clear of both sides, so that none is in view when the drifting picture jumps back.
    spots = (
        (200, 96, 0.8, False),
        (430, 160, 0.65, True),
        (140, 226, 0.6, True),
        (450, 272, 0.9, False),
        (250, 300, 0.55, False),
        (360, 358, 0.36, True),
    )
    return blurred(0.6, group(*(_cloud(*spot) for spot in spots), opacity=0.66))


def _wall():
    # Six courses to 100 units, repeating, because the game lays copies 100 apart.
    chance, course = random.Random(7), 100 / 6
    colours = ("#4f4660", "#544a64", "#4a425c", "#594c64", "#4d4863")
    pattern = [[chance.choice(colours) for _ in range(16)] for _ in range(6)]
    bricks = []
    for row in range(8):
        for column, colour in enumerate(pattern[row % 6]):
            x, y = 40 * column - 20 * (row % 2) + 0.8, course * row + 0.8
            bricks.append(fill(box(x, y, 38.4, course - 1.6, 2), colour))
            bricks.append(stroke(f"M{x + 2},{y + 1}h34", PAPER, 1, opacity=0.07))
    return fill(box(0, 0, 600, 120), "#3b344b") + "".join(bricks)


def pictures():
    yield Picture("mountainBack", (WIDTH, 320), (650, 320), _far_range())
    yield Picture("mountainFront", (WIDTH, 500), (598, 460), _near_hills())
    # Drawn at the shape that the game stretches it to.
    yield Picture("clouds", (624, 544), (468, 408), _clouds())
    yield Picture("bricks", (600, 120), (600, 120), _wall())
