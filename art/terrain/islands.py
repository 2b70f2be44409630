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
    (560, 206), (606, 226),
    # The ledge under the short block, and a step as high as the posts, where the plank comes to rest.
    (640, 257.5, 20), (735, 257.5, 0), (735, 275, 0), (786, 275, 8),
    # The cave of stars. Its floor dips, so that they gather away from the posts.
    (780, 300), (730, 312), (660, 304), (596, 318), (574, 366), (620, 412), (740, 424), (850, 414),
    # The pit floor under the posts, and the crag that keeps the bridge from sliding off them.
    (884, 395, 10), (936, 395, 4), (935, 226), (957, 214), (961, 300), (957, 360), (962, 430),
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
    (282, -32), (304, -24, 6), (340, -24, 8), (396, -32), (428, -76), (408, -116), (366, -118),
    (366, -160), (424, -182), (478, -150),
    # The bowl in which the blob and the batter roll.
    (504, -70), (560, 10), (660, 62), (770, 50), (838, -24), (870, -118), (930, -132), (962, -60),
    # The underside.
    (954, 50), (916, 104), (906, 214), (848, 226), (802, 262), (768, 384), (700, 340), (640, 372),
    (590, 470), (530, 450), (462, 546), (400, 424), (346, 390), (286, 440), (236, 316), (176, 272),
    (112, 310), (70, 196), (10, 156), (-34, 130), (-40, 56),
))
# fmt: on

ISLANDS = (GROUND1, GROUND2)
