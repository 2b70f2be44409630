"""Plays the scores beside this file on a General MIDI band."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, curve, high_pass, sample_count

SCORES = Path(__file__).resolve().parent
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

THEME_SECONDS = 32  # 32 bars of one second each.


def perform(score):
    """Renders an ABC score to a mono signal, with the ring of its last notes."""
    with tempfile.TemporaryDirectory() as scratch:
        midi, samples = Path(scratch, "score.mid"), Path(scratch, "score.raw")
        subprocess.run(["abc2midi", score, "-silent", "-o", midi], check=True)
        subprocess.run(
            [
                "fluidsynth", "--quiet", "--no-midi-in", "--no-shell", "--chorus=0",
                f"--sample-rate={RATE}", "--audio-file-type=raw", "--audio-file-format=float",
                f"--fast-render={samples}", SOUND_FONT, midi,
            ],
            check=True,
        )
        stereo = np.fromfile(samples, np.float32).reshape(-1, 2)
    return high_pass(stereo.mean(axis=1, dtype=float), 40)


def theme():
    """The title music. What rings on past its end is laid over its start, so it has no seam."""
    loop, overhang = np.split(perform(SCORES / "theme.abc"), [sample_count(THEME_SECONDS)])
    loop[: len(overhang)] += overhang
    return loop


def fanfare():
    fade = curve((0, 1), (1.45, 1), (1.9, 0))
    return perform(SCORES / "fanfare.abc")[: len(fade)] * fade
