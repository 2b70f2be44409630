"""The pictures with words in them: the logo, the PLAY button and the NEW bubble."""

from . import krumholt, pobbler
from .lettering import word
from .palette import BLUE, COPPER, CREAM, ICE, INK, RED, WHITE, Tone
from .parts import baseball, sparkle
from .picture import Picture
from .svg import box, cel, figure, inked, oval, place, star, stroke

# Paler than gold, because the game tints the logo.
STRAW = Tone("#ffffff", "#ffe98a", "#ffbe3d")
# Purer than the palette's red and gold, because the sky shows through the PLAY button.
SCARLET = Tone("#ff6a4a", "#f00008", "#a00014")
LEMON = Tone("#ffffff", "#ffdc32", "#ffae00")


def _logo():
    versus = cel(star(0, 0, 24, 17.5, 10), RED, depth=2, line=1.6) + place(
        word("VS", WHITE, INK), scale=0.17, y=-1
    )
    ball = place(inked(oval(1, 4, 50), BLUE.base, 4), baseball(45), y=2)
    glare = krumholt.Face(look=(1, 0.2), frown=18)
    lettering = figure(
        place(krumholt.head(glare), x=58, y=42, scale=0.6, turn=-3),
        place(pobbler.head(), x=441, y=55, scale=0.66, turn=4),
        place(word("KRUMHOLT", STRAW, COPPER.base, bounce=2.5), x=252, y=27, scale=0.41),
        place(
            word("POBBLER", ICE, BLUE.base, bounce=2.5, swaps={"O": ball}), x=276, y=71, scale=0.37
        ),
        place(versus, x=138, y=72, turn=-10),
        weight=1.2,
        rim=1.5,
    )
    # The settings show only the band from 5 to 85: the screen ends above it and their rows begin below.
    return place(lettering, sparkle(114, 13, 5), sparkle(376, 57, 4), x=59, y=6.5, scale=0.765)


def _play_button():
    # A home plate.
    plate = "M20,9H130Q142,9 142,21V60Q142,68 134,71L81,91Q75,93 69,91L16,71Q8,68 8,60V21Q8,9 20,9Z"
    seam = "M22,15H128Q136,15 136,23V58Q136,63 131,65L75,85L19,65Q14,63 14,58V23Q14,15 22,15Z"
    return figure(
        cel(plate, SCARLET, stroke(seam, CREAM.light, 1.2, dash="3 3.5"), depth=3.5, line=2),
        place(word("PLAY", LEMON, COPPER.shade, bounce=2), x=74, y=40, scale=0.345),
        place(baseball(8), x=75, y=73),
        weight=0.8,
        rim=1.4,
    )


def _new_bubble():
    # Mirrored and stretched it holds the first-run message, and leaves room for the arrow below.
    bubble = box(16, 26.5, 56, 34, 12) + "M50,58L60,58L47,69Z"
    lettering = place(word("NEW", WHITE, INK, bounce=3), x=43.5, y=43, scale=0.165, turn=-6)
    return figure(cel(bubble, RED, depth=3.5, line=1.4), lettering, weight=0.5, rim=1.2)


def pictures():
    yield Picture("logo", (500, 100), (750, 150), _logo())
    yield Picture("playbtn", (150, 100), (240, 160), _play_button())
    yield Picture("new", (100, 100), (280, 280), _new_bubble())
