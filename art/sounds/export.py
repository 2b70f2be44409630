#!/usr/bin/python3
"""Synthesises every sound of the game into resources/assets/sounds."""

from pathlib import Path

import effects
import music
import voices
from mastering import master_effect, master_music, write_wav

OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "assets" / "sounds"

# File name: (recipe, trim in decibels). What is heard most often sits a little lower.
EFFECTS = {
    "click": (effects.click, -3.5),
    "close": (effects.close, -1),
    "coin": (effects.coin, 0),
    "crash": (effects.crash, 0),
    "EXP": (effects.explosion, 2),
    "groaning1": (voices.oof, 0),
    "groaning2": (voices.ow, 0),
    "groaning3": (voices.hurgh, 0),
    "groaning4": (voices.oy_oy, 0),
    "hammer": (effects.hammer, -1),
    "hammer_reset": (effects.hammer_reset, -1),
    "hit": (effects.hit, -1),
    "hulk": (voices.hulk, 0),
    "impact": (effects.impact, -2),
    "lazer": (effects.lazer, -1),
    "resize": (effects.resize, -2),
    "star": (effects.star, 0),
    "start": (music.fanfare, 0),
    "strike": (voices.strike, 2),
    "throw": (effects.throw, -2),
}


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (recipe, trim) in EFFECTS.items():
        write_wav(OUTPUT / f"{name}.wav", master_effect(recipe(), trim))
    write_wav(OUTPUT / "bgm.wav", master_music(music.theme()))


if __name__ == "__main__":
    main()
