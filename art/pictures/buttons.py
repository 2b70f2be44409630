"""Buttons with a sign: round ones for playing and the menus, square ones for the editor's tools."""

from . import krumholt
from . import pictograms as signs
from .palette import BLUE, COPPER, GOLD, GREEN, NAVY, PAPER, PURPLE, RED, SLATE, TEAL, WHITE
from .picture import Picture
from .svg import box, cel, figure, gradient, oval, place, stroke, without


def _round(tone, sign):
    gloss = stroke("M-35,-14A38,38 0 0 1 -16,-34", PAPER, 3, opacity=0.65)
    return figure(cel(oval(0, 0, 42.6), tone, gloss, depth=5.5), place(sign, scale=0.98), rim=2.2)


def _square(tone, sign):
    return figure(cel(box(-42, -42, 84, 84, 17), tone, depth=5.5), sign, rim=2.2)


def _button(name, side, face, share=1.0):
    """`share` is how much of the picture the button fills; the rest is margin for the finger."""
    return Picture(name, (100, 100), (side, side), place(face, x=50, y=50, scale=share))


def _next_arrow():
    arrow = (
        "M34,47H72V31Q72,23 79,28L118,58Q123,62.5 118,67L79,97Q72,102 72,94V78H34"
        "Q28,78 28,72V53Q28,47 34,47Z"
    )
    gloss = stroke("M36,54H66", PAPER, 3, opacity=0.9)
    drawing = figure(cel(arrow, GOLD, gloss, depth=5, line=2), weight=1, rim=1.6)
    return place(drawing, x=7.5, y=6.25, scale=0.9)


def _aim_arrow():
    # The tail fades before the middle, because the picture is centred on the pitcher's face.
    arrow = "M120,5L135,28L125.5,25.5L123,80H117L114.5,25.5L105,28Z"
    fade = gradient(box(90, 42, 60, 50), [(0, "#000", 0), (0.6, "#000", 1)])
    return without(fade, figure(cel(arrow, GOLD, depth=2.5, line=1.2), weight=0.5, rim=1.1))


def pictures():
    yield _button("Option", 100, _round(BLUE, signs.pause()), share=0.5)
    yield _button("restart", 200, _round(COPPER, signs.restart()), share=0.8)
    yield _button("backMenu", 200, _round(TEAL, signs.home()), share=0.8)
    yield _button("backMenuM", 130, _round(TEAL, signs.left_arrow()), share=0.68)
    yield _button("resume", 72, _round(GREEN, signs.play()), share=0.9)
    yield _button("mute", 72, _round(BLUE, signs.sound_on()), share=0.9)
    yield _button("mutestop", 72, _round(RED, signs.sound_off()), share=0.9)
    yield _button("zoom", 60, _round(BLUE, signs.magnifier("+")))
    yield _button("pan", 60, _round(BLUE, signs.magnifier("-")))
    yield _button("setting", 88, _round(COPPER, signs.cog()), share=0.88)
    yield _button("twitter", 72, _round(TEAL, signs.speech_bubble()))
    yield _button("twitterMetal", 88, _round(SLATE, signs.speech_bubble()), share=0.96)
    yield _button("facebook", 72, _round(PURPLE, signs.two_people()))
    yield _button("appstore", 72, _round(GREEN, signs.shopping_bag()))
    yield _button("gameCenter", 72, _round(RED, signs.trophy()))

    pitcher = place(krumholt.head(), x=-3, y=-5, scale=0.38)
    yield _button("mail", 112, _square(BLUE, signs.envelope()), share=0.9)
    yield _button("backpack", 60, _square(TEAL, signs.backpack()))
    yield _button("lockOff", 56, _square(GREEN, signs.padlock(is_open=True)))
    yield _button("lockOn", 56, _square(RED, signs.padlock(is_open=False)))
    yield _button("pitcherMoveBtn", 56, _square(BLUE, signs.move(pitcher)))
    yield _button("colorBG", 56, _square(PURPLE, signs.landscape()), share=0.94)
    yield _button("color", 72, _square(SLATE, signs.paint_palette()), share=0.96)
    yield _button("wpg", 72, _square(SLATE, signs.resize(wider=True)), share=0.96)
    yield _button("wmg", 72, _square(SLATE, signs.resize(wider=False)), share=0.96)
    yield _button("rg", 72, _square(SLATE, signs.turn_block()), share=0.96)
    yield _button("stop", 72, _square(SLATE, signs.pin()), share=0.96)
    yield _button("tarvo", 52, _square(PURPLE, signs.comet()))
    yield _button("Quillfen", 56, _square(NAVY, signs.quill()))

    yield _button("back", 48, signs.left_arrow(WHITE), share=1.5)
    yield Picture("next", (150, 125), (228, 190), _next_arrow())
    yield Picture("arrow", (240, 140), (480, 280), _aim_arrow())
