"""The one palette: every colour comes with one highlight and one shade."""

from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    base: str
    shade: str


INK = "#221a2e"
RIM = "#fff8e8"
PAPER = "#ffffff"
MOUTH = "#6b1f33"

WHITE = Tone("#ffffff", "#f6f8fb", "#c3cbdd")
CREAM = Tone("#ffffff", "#fff3d6", "#e6c999")
STEEL = Tone("#ffffff", "#d5dde8", "#98a5bd")
SLATE = Tone("#8ea6bd", "#5f7b96", "#465b78")
COAL = Tone("#6d6b85", "#434158", "#2f2c41")
NAVY = Tone("#4d68a8", "#2f447c", "#222f5c")
BLUE = Tone("#7cc0ff", "#3486e8", "#235bb8")
ICE = Tone("#ffffff", "#c4ecff", "#7fc4f0")
TEAL = Tone("#6fe8d5", "#1cb0a6", "#117b83")
GREEN = Tone("#b4ee72", "#62bf3f", "#37893b")
GOLD = Tone("#fff5a8", "#ffd033", "#f09a1a")
COPPER = Tone("#ffb057", "#ee7623", "#b9471b")
RED = Tone("#ff8f78", "#e8403a", "#a92536")
PINK = Tone("#ffd0d2", "#f79aab", "#d56b8c")
PURPLE = Tone("#c295f0", "#9059cf", "#643a9f")
SKIN = Tone("#ffe5c7", "#fdc496", "#e5926d")
RUDDY = Tone("#ffc9ae", "#f8917a", "#d9635c")
WOOD = Tone("#ffe6b0", "#e9b872", "#bd8247")
LEATHER = Tone("#bd8250", "#8e5633", "#633824")
