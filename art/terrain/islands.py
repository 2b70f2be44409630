"""The two islands, in the world coordinates of the stages that stand on them.

An outline runs clockwise through corners (x, y), each rounded off as far as its neighbours allow, or
(x, y, reach), rounded only that near the corner. Terrain has no friction, so whatever must stay put
needs a hollow or a level place.
"""

from typing import NamedTuple

SIDE = 1024
CENTRE = (450, 10)


class Island(NamedTuple):
    name: str
    corners: tuple


# fmt: off
GROUND1 = Island("ground1", (
    # A knoll behind the pitcher, and his terrace.
    (-62, 130), (-36, 44), (28, 14), (70, 70), (96, 88, 12), (172, 88, 22),
    # The batter drops into this valley, whose far side turns him away from the bridge.
    (196, 150), (236, 176), (300, 128), (346, 56), (410, 56), (446, 150), (486, 212),
    (560, 186), (610, 226),
    # The ledge. The bank behind the short block keeps the bridge from sliding back.
    (676, 232, 14), (678, 257.5, 0), (772, 257.5, 12),
    # The cave of stars. Its floor dips, so that they gather away from the posts.
    (778, 292), (730, 312), (660, 300), (596, 318), (574, 366), (620, 412), (740, 428), (850, 414),
    # The posts stand in a socket, beside the crag that stops the cup at the end of the plank.
    (892, 386), (909, 385, 5), (910, 395, 0), (931, 395, 0), (934, 372), (944, 330), (932, 280),
    (930, 218, 14), (960, 222, 14), (961, 280), (956, 340), (963, 420),
    # The underside.
    (912, 478), (850, 468), (790, 520), (716, 488), (640, 490), (560, 528), (480, 478), (420, 466),
    (356, 516), (290, 440), (236, 414), (176, 446), (128, 350), (70, 318), (20, 322), (-8, 236),
    (-50, 200),
))

GROUND2 = Island("ground2", (
    # The pitcher's hilltop and the dale below it.
    (-62, -6), (-52, -70, 30), (52, -70, 32), (80, -6), (116, 35, 18), (172, 25, 24), (210, -44),
    (256, -62),
    # The catcher's hollow. The overhang turns a long throw back into his mitt, and keeps the blob off.
    (284, -40), (304, -24, 2), (336, -24, 2), (352, -36), (400, -38), (428, -76), (408, -116), (366, -118),
    (366, -160), (424, -182), (478, -150),
    # A bowl for the blob, and a cave to catch the batter, who would knock it clean off the island.
    (484, -70), (490, 50), (570, 100), (650, 66), (668, -40), (698, -30), (716, 90), (790, 140),
    (884, 104), (900, 20), (850, -4), (800, 20), (784, -40), (850, -112), (934, -110), (964, -40),
    # The underside.
    (958, 60), (930, 120), (910, 214), (848, 226), (802, 262), (768, 384), (700, 340), (640, 372),
    (590, 470), (530, 450), (462, 546), (400, 424), (346, 390), (286, 440), (236, 316), (176, 272),
    (112, 310), (70, 196), (10, 156), (-34, 130), (-40, 56),
))
# fmt: on

ISLANDS = (GROUND1, GROUND2)
