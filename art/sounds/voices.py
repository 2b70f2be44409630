"""The cast's voices: a buzzing throat shaped by the moving resonances of a mouth."""

import numpy as np

from effects import bat_crack, snap
from synth import (
    RATE, band_pass, curve, high_pass, in_room, low_pass, mix, noise, phase_of, resonance,
    saturated, wander,
)

# The three lowest resonances (formants) of each mouth shape.
AH = (780, 1250, 2600)
AW = (600, 900, 2500)
EH = (600, 1750, 2550)
IH = (420, 2050, 2600)
OH = (480, 850, 2450)
OO = (340, 780, 2300)
UH = (620, 1180, 2450)
R = (430, 1150, 1550)
BEFORE_K = (330, 2150, 2450)

UPPER_FORMANTS = (3400, 4300, 5300, 6400)
FORMANT_WIDTHS = (120, 130, 170, 260, 320, 450, 600)
HIGHEST_HARMONIC = 5500


def voice(pitch, mouth, volume, rasp, seed):
    """One voiced syllable.

    `pitch`, `mouth` and `volume` are lists of (time, value) points that end at the same time.
    `rasp`, from 0 to 1, makes the throat unsteady and breathy.
    """
    seconds = volume[-1][0]
    fundamental = curve(*pitch) * (1 + (0.006 + 0.04 * rasp) * wander(seconds, 110, seed))
    phase = phase_of(fundamental)
    formants = [curve(*((time, shape[index]) for time, shape in mouth)) for index in range(3)]

    throat = np.zeros(len(phase))
    for number in range(1, int(HIGHEST_HARMONIC / fundamental.min())):
        frequency = number * fundamental
        gain = np.clip((HIGHEST_HARMONIC - frequency) / 800, 0, 1) / number**0.5
        for centre, width in zip((*formants, *UPPER_FORMANTS), FORMANT_WIDTHS):
            gain = gain * resonance(frequency, centre, centre / width)
        throat += (gain * np.exp(1j * number * phase)).real
    # Every other pulse is weaker in a growl.
    throat *= 1 + 0.6 * rasp * np.sin(phase / 2 + wander(seconds, 30, seed + 1))

    air = noise(seconds, seed + 2) * (1 + 0.7 * np.cos(phase))
    breath = low_pass(sum(band_pass(air, centre, 7) for centre in formants), 4000)
    return saturated(mix((0, 1, throat), (0, 0.04 + 0.3 * rasp, breath)), 1.4) * curve(*volume)


def hiss(seconds, centre, sharpness, seed):
    """An unvoiced consonant or a puff of breath."""
    air = low_pass(band_pass(noise(seconds, seed), centre, sharpness), min(2 * centre, RATE / 5))
    return high_pass(air, centre / 1.5) * curve((0, 0), (0.4 * seconds, 1), (seconds, 0))


def strike():
    """The umpire's "Strike!". It ends before the fanfare of a clear reaches its chord."""
    vowel = voice(
        pitch=[(0, 175), (0.1, 232), (0.24, 240), (0.38, 185)],
        mouth=[(0, R), (0.02, R), (0.09, AH), (0.18, AH), (0.33, IH), (0.38, BEFORE_K)],
        volume=[(0, 0), (0.015, 0.8), (0.09, 1), (0.28, 0.95), (0.36, 0.7), (0.38, 0)],
        rasp=0.25,
        seed=200,
    )
    shout = mix(
        (0, 0.42, hiss(0.14, 5800, 2, seed=203)),  # s
        (0.17, 0.5, snap(0.06, 3200, seed=204)),  # t
        (0.195, 1.0, vowel),
        (0.67, 0.45, snap(0.03, 2200, seed=205)),  # k
        (0.665, 0.35, hiss(0.11, 2000, 5, seed=206)),
    )
    return in_room(shout, 0.2, 0.08)


def hulk():
    """The crack of the big batter's bat, and his roar."""
    roar = voice(
        pitch=[(0, 88), (0.14, 132), (0.32, 118), (0.58, 66)],
        mouth=[(0, R), (0.12, AH), (0.3, AW), (0.58, OH)],
        volume=[(0, 0), (0.07, 1), (0.32, 0.85), (0.58, 0)],
        rasp=1.0,
        seed=210,
    )
    return in_room(mix((0, 1.0, bat_crack()), (0.03, 0.7, saturated(roar, 1.6))), 0.22, 0.18)


def oof():
    vowel = voice(
        pitch=[(0, 175), (0.04, 190), (0.2, 105)],
        mouth=[(0, UH), (0.06, OH), (0.2, OO)],
        volume=[(0, 0), (0.012, 1), (0.12, 0.8), (0.2, 0)],
        rasp=0.3,
        seed=220,
    )
    return in_room(mix((0, 1, vowel), (0.15, 0.13, hiss(0.18, 2200, 0.6, seed=223))), 0.12, 0.1)


def ow():
    vowel = voice(
        pitch=[(0, 190), (0.1, 305), (0.44, 145)],
        mouth=[(0, AH), (0.14, AH), (0.3, OH), (0.44, OO)],
        volume=[(0, 0), (0.02, 0.9), (0.2, 1), (0.44, 0)],
        rasp=0.15,
        seed=230,
    )
    return in_room(vowel, 0.12, 0.1)


def hurgh():
    vowel = voice(
        pitch=[(0, 135), (0.07, 146), (0.36, 72)],
        mouth=[(0, EH), (0.1, UH), (0.36, R)],
        volume=[(0, 0), (0.025, 1), (0.22, 0.7), (0.36, 0)],
        rasp=0.75,
        seed=240,
    )
    return in_room(mix((0, 0.25, hiss(0.07, 1400, 2, seed=243)), (0.035, 1, vowel)), 0.12, 0.1)


def oy_oy():
    def oy(seconds, top_pitch, seed):
        return voice(
            pitch=[(0, 0.8 * top_pitch), (0.3 * seconds, top_pitch), (seconds, 0.7 * top_pitch)],
            mouth=[(0, AW), (0.3 * seconds, AW), (seconds, IH)],
            volume=[(0, 0), (0.015, 1), (0.6 * seconds, 0.85), (seconds, 0)],
            rasp=0.2,
            seed=seed,
        )

    layers = mix((0, 1, oy(0.19, 260, seed=250)), (0.2, 0.9, oy(0.28, 205, seed=253)))
    return in_room(layers, 0.12, 0.1)
