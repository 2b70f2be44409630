"""The game's own block capitals, 100 units high: only the letters that the pictures need."""

from .palette import INK
from .svg import cel, fill, place, stroke

GAP = 7

# Each letter's width and outline. Holes run anticlockwise.
GLYPHS = {
    "A": (90, "M25,0H65L91,100H58L55,84H35L32,100H-1ZM45,32L39,61H51Z"),
    "B": (
        80,
        "M0,0H44C66,0 76,10 76,26C76,37 71,44 63,47C74,50 81,58 81,71C81,90 68,100 46,100H0Z"
        "M32,22V39H38C49,39 49,22 38,22ZM32,58V77H40C52,77 52,58 40,58Z",
    ),
    "E": (66, "M0,0H66V27H32V38H60V62H32V73H67V100H0Z"),
    "H": (80, "M0,0H32V36H48V0H80V100H48V64H32V100H0Z"),
    "K": (85, "M0,0H32V36L50,0H85L61,47L87,100H51L32,60V100H0Z"),
    "L": (62, "M0,0H32V71H64V100H0Z"),
    "M": (102, "M0,0H35L51,40L67,0H102V100H72V54L59,84H43L30,54V100H0Z"),
    "N": (84, "M0,0H31L54,44V0H84V100H54L30,56V100H0Z"),
    "O": (
        88,
        "M44,-2C74,-2 88,18 88,50C88,82 74,102 44,102C14,102 0,82 0,50C0,18 14,-2 44,-2Z"
        "M44,28C29,28 29,72 44,72C59,72 59,28 44,28Z",
    ),
    "P": (
        78,
        "M0,0H43C68,0 80,14 80,36C80,58 66,72 43,72H32V100H0ZM32,25V48H38C52,48 52,25 38,25Z",
    ),
    "R": (
        82,
        "M0,0H44C68,0 80,13 80,33C80,47 74,56 64,61L84,100H49L36,68H32V100H0Z"
        "M32,24V46H39C52,46 52,24 39,24Z",
    ),
    "S": (
        72,
        "M68,4L64,31C50,24 35,23 35,30C35,38 73,37 73,68C73,104 28,107 1,95L5,67"
        "C20,76 39,77 39,69C39,61 1,61 1,31C1,-2 42,-7 68,4Z",
    ),
    "T": (78, "M-1,0H79V29H55V100H23V29H-1Z"),
    "U": (80, "M0,0H32V62C32,75 48,75 48,62V0H80V62C80,90 64,102 40,102C16,102 0,90 0,62Z"),
    "V": (84, "M-1,0H33L42,56L51,0H85L62,100H22Z"),
    "W": (118, "M-1,0H30L37,52L47,12H71L81,52L88,0H119L101,100H69L59,60L49,100H17Z"),
    "Y": (84, "M-2,0H32L42,32L52,0H86L58,64V100H26V64Z"),
}
KERNING = {"LT": -16, "AY": -20, "LA": -2, "VS": -6}


def _thickness(outline, colour):
    layers = (stroke(outline, INK, 13), stroke(outline, colour, 2) + fill(outline, colour))
    return "".join(place(layer, x=drop / 4, y=drop) for layer in layers for drop in range(15))


def word(text, tone, side, bounce=0, swaps=None):
    """Raised letters centred on (0, 0), with `side` as the colour of their thickness.

    `bounce` makes them dance a little. `swaps` gives drawings to stand in for letters.
    """
    swaps = swaps or {}
    sides, faces, x = [], [], 0
    for index, letter in enumerate(text):
        width, outline = GLYPHS[letter]
        x += KERNING.get(text[max(index - 1, 0) : index + 1], 0)
        step = bounce * (-1) ** index
        spot = {"x": x + width / 2, "y": -step, "turn": -0.8 * step}
        corner = {"x": -width / 2, "y": -50}
        if letter in swaps:
            faces.append(place(swaps[letter], **spot))
        else:
            sides.append(place(place(_thickness(outline, side), **corner), **spot))
            faces.append(place(place(cel(outline, tone, depth=7, line=3), **corner), **spot))
        x += width + GAP
    return place(*sides, *faces, x=-(x - GAP) / 2)
