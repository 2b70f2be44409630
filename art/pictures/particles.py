"""The pieces of an explosion. Sparks fly head first towards the top of their pictures."""

from .palette import COPPER, GOLD, ICE, PAPER, RED, BLUE
from .parts import sparkle
from .picture import Picture
from .svg import blurred, fill, glow, gradient, group, oval, place, polar, stroke, within


def _billow(reach, radii):
    step = 360 / len(radii)
    return oval(50, 50, reach) + "".join(
        oval(*polar(50, 50, reach, step * i), r) for i, r in enumerate(radii)
    )


def _smoke():
    puff = _billow(25, (17, 14, 19, 15, 18, 13, 17))
    lit = place(fill(puff, "#9c99a8"), x=-4, y=-6) + fill(
        oval(38, 34, 15) + oval(56, 30, 10) + oval(28, 48, 9), "#cfcdd6"
    )
    return blurred(1.6, group(fill(puff, "#5d5a6c"), within(puff, lit), opacity=0.8))


def _fireball():
    layers = (
        (RED.base, 27, (16, 12, 17, 13, 16, 11, 15, 13)),
        (COPPER.light, 22, (12, 15, 11, 14, 12, 15, 11)),
        (GOLD.base, 15, (13, 10, 13, 11, 12, 10)),
        (GOLD.light, 8, (9, 11, 8, 10, 9)),
    )
    flames = blurred(1.1, *(fill(_billow(reach, radii), colour) for colour, reach, radii in layers))
    return glow(oval(50, 50, 50), [(0.6, COPPER.base, 0.7), (1, COPPER.base, 0)]) + flames


def _spark():
    trail = gradient(
        "M45,22H55L50,98Z", [(0, GOLD.light, 1), (0.4, GOLD.shade, 0.8), (1, COPPER.base, 0)]
    )
    return (
        glow(oval(50, 22, 20), [(0, GOLD.base, 0.9), (1, COPPER.base, 0)])
        + trail
        + sparkle(50, 22, 14)
    )


def _lightning():
    trunk = "M120,22L98,76L132,104L92,164L136,192L106,250L122,266L110,312"
    forks = (
        "M132,104L170,122L162,150L196,178M92,164L58,180L66,210L38,238M98,76L66,70"
        "L50,92M106,250L82,272"
    )
    return group(
        blurred(7, stroke(trunk, BLUE.base, 18), stroke(forks, BLUE.base, 10)),
        blurred(1.5, stroke(trunk, ICE.shade, 8), stroke(forks, ICE.shade, 4.5)),
        stroke(trunk, PAPER, 3.5),
        stroke(forks, PAPER, 1.8),
    )


def pictures():
    yield Picture("smoke1_light_dark", (100, 100), (96, 96), _smoke(), "gfx")
    yield Picture("fireball_medium", (100, 100), (80, 80), _fireball(), "gfx")
    yield Picture("spark_with_trail2", (100, 100), (64, 64), _spark(), "gfx")
    yield Picture("electric_spark", (232, 332), (174, 249), _lightning(), "gfx")
