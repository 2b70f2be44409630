"""Blank faces and panels that the game stretches, tints and writes on."""

from .palette import CREAM, GOLD, PAPER, RIM, SLATE, STEEL, Tone
from .picture import Picture
from .svg import box, cel, fill, gradient, group, inked, oval, stroke, within

# A pale face: letters at part opacity, red or blue, read on it, and the game's other labels are
# embossed, so their dark edge carries white, orange and yellow; near-black reads as it is.
PALE_KEY = Tone("#fafcff", "#e2eaf3", "#9cafc7")
# The title menu shows its keys half transparent over a pale sky, which lifts these to a mid blue.
DEEP = Tone("#2a62f0", "#001670", "#000a3c")
MIDNIGHT = Tone("#2f4fb0", "#040a30", "#01031a")


def _key(x, y, width, height, radius, tone, *markings):
    """A key seen from a little above: a face, with its darker lip showing below."""
    whole, face = box(x, y, width, height, radius), box(x, y, width, height - 4, radius)
    gloss = stroke(
        f"M{x + 4},{y + radius + 2}Q{x + 4},{y + 4} {x + radius + 2},{y + 4}h7",
        PAPER,
        1.5,
        opacity=0.6,
    )
    lit = fill(face, tone.light) + within(
        face, fill(box(x + 1, y + 1.8, width, height, radius), tone.base)
    )
    return stroke(whole, RIM, 6.4) + inked(whole, tone.shade, 2.1) + lit + gloss + group(*markings)


def _plain_key():
    return _key(7, 6, 66, 48, 9, PALE_KEY)


def _blank_tile():
    rivets = "".join(
        cel(oval(x, y, 1.9), STEEL, depth=0.8, line=0.7) for x in (15, 65) for y in (15, 42)
    )
    tread = stroke("M27,35L39,21M35,37L49,21M45,37L53,28", STEEL.shade, 2, opacity=0.7)
    return _key(7, 6, 66, 48, 9, STEEL, rivets, tread)


def _glass():
    pane = box(1.5, 1.5, 397, 197, 9)
    body = gradient(pane, [(0, PAPER, 0.8), (0.5, "#eaf4ff", 0.55), (1, "#dcebfa", 0.65)])
    return body + stroke(pane, PAPER, 2)


def _sheet():
    sheet = box(2, 2, 356, 276, 13)
    paper = gradient(sheet, [(0, PAPER, 1), (1, CREAM.base, 1)])
    return (
        paper
        + stroke(sheet, PAPER, 3)
        + stroke(box(6.5, 6.5, 347, 267, 9), SLATE.base, 1, opacity=0.4)
    )


def pictures():
    seams = stroke("M18,22H162M18,55H162", GOLD.base, 1, dash="3 4")
    yield Picture("sg", (80, 60), (140, 105), _plain_key())
    yield Picture("sgb", (80, 60), (140, 105), _blank_tile())
    yield Picture("tg", (150, 70), (240, 112), _key(5, 6, 140, 59, 13, MIDNIGHT))
    # These stand 60 apart, so the face leaves room above and below.
    yield Picture("selectBtn", (180, 80), (270, 120), _key(5, 16, 170, 49, 13, DEEP, seams))
    yield Picture("glass", (400, 200), (400, 200), _glass())
    yield Picture("bg", (360, 280), (450, 350), _sheet())
