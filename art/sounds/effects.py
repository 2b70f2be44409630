"""The effects of the interface and of things in the world.

Pitched effects are in F major, the key of the music that they are heard over.
"""

import numpy as np

from synth import (
    band_pass, curve, glide, in_room, low_pass, mix, noise, note, phase_of, ring, saturated,
    seeded, struck, timeline, tone, wander,
)

# Modes of vibration: (pitch ratio, strength, share of the sound's length).
WOOD = ((1, 1, 1), (1.58, 0.7, 0.7), (2.43, 0.55, 0.5), (3.9, 0.35, 0.3), (5.7, 0.2, 0.2))
CHIME = ((1, 1, 1), (1.004, 0.3, 1), (2, 0.3, 0.6), (3, 0.14, 0.35), (4.2, 0.1, 0.15))
METAL = ((1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.5, 0.6), (2.76, 0.35, 0.4), (3.6, 0.2, 0.3))
GLASS = ((1, 1, 1), (1.71, 0.6, 0.7), (2.32, 0.35, 0.45))

ROUND_WAVE = (1, 0.3, 0.12)
HOLLOW_WAVE = (1, 0.1, 0.33, 0.05, 0.16, 0, 0.07)
BUZZING_WAVE = (1, 0.5, 0.33, 0.25, 0.18, 0.12, 0.08, 0.05)


def snap(seconds, centre, seed):
    """The burst of noise at the moment of a contact."""
    return struck(low_pass(band_pass(noise(seconds, seed), centre, 1.2), 3 * centre))


def thump(seconds, start_pitch, end_pitch):
    """The weight of a contact, with overtones so that small speakers carry it."""
    return struck(tone(glide(seconds, start_pitch, end_pitch, seconds / 6), ROUND_WAVE), 0.002)


def bat_crack():
    layers = mix(
        (0, 1.0, snap(0.05, 2600, seed=10)),
        (0, 0.9, ring(880, 0.12, WOOD)),
        (0, 0.5, thump(0.1, 340, 170)),
    )
    return saturated(layers, 2.5)


def click():
    """A round wooden button."""
    return mix(
        (0, 1.0, struck(tone(glide(0.08, 620, note("C6"), 0.006), ROUND_WAVE))),
        (0, 0.45, ring(note("F4"), 0.06, WOOD)),
        (0, 0.25, snap(0.012, 3200, seed=20)),
    )


def close():
    """Two falling notes and a drawer sliding shut."""
    slide = band_pass(noise(0.16, seed=30), curve((0, 2400), (0.16, 500)), 2)
    layers = mix(
        (0, 0.8, struck(tone(glide(0.13, 620, note("C5"), 0.015), HOLLOW_WAVE), 0.004)),
        (0.09, 1.0, struck(tone(glide(0.2, 460, note("F4"), 0.02), HOLLOW_WAVE), 0.004)),
        (0, 0.22, slide * curve((0, 0), (0.04, 1), (0.16, 0))),
        (0.09, 0.4, thump(0.12, 240, note("F3"))),
    )
    return in_room(layers, 0.18, 0.15)


def resize():
    """A rubbery spring upwards."""
    seconds = 0.22
    time = timeline(seconds)
    wobble = 1 + 0.16 * np.sin(2 * np.pi * 24 * time) * np.exp(-time / 0.09)
    pitch = glide(seconds, 260, note("A5"), 0.055) * wobble
    swell = curve((0, 0), (0.008, 1), (0.08, 0.8), (seconds, 0))
    layers = mix(
        (0, 1.0, tone(pitch, ROUND_WAVE) * swell),
        (0, 0.3, struck(tone(pitch / 2, HOLLOW_WAVE), 0.004)),
    )
    return in_room(layers, 0.12, 0.12)


def coin():
    """A clink and a quick bright flick."""
    layers = mix(
        (0, 0.35, ring(2900, 0.09, METAL)),
        (0, 0.6, ring(note("A5"), 0.14, CHIME)),
        (0.045, 0.7, ring(note("C6"), 0.16, CHIME)),
        (0.09, 1.0, ring(note("A6"), 0.42, CHIME)),
        (0.09, 0.45, ring(note("F5"), 0.3, CHIME)),
    )
    return in_room(layers, 0.25, 0.18)


def star():
    """A run of chimes that opens into a shimmer."""
    run = ("F5", "C6", "A5", "D6", "C6", "F6", "A6", "C7")
    chimes = [
        (0.042 * step, 0.6 + 0.04 * step, ring(note(name), 0.3 + 0.04 * step, CHIME))
        for step, name in enumerate(run)
    ]
    glow = struck(tone(glide(0.7, 300, note("F4"), 0.02), ROUND_WAVE), 0.01)
    dust = band_pass(noise(0.7, seed=40), curve((0, 3500), (0.7, 8000)), 6)
    dust *= curve((0, 0), (0.25, 1), (0.7, 0)) * (1 + wander(0.7, 45, seed=41))
    return in_room(mix(*chimes, (0, 0.5, glow), (0, 0.1, dust)), 0.35, 0.3)


def throw():
    """A whoosh, soft enough to bear the volume slider's rapid repeats."""
    seconds = 0.26
    sweep = curve((0, 550), (0.07, 1900), (seconds, 480))
    swell = curve((0, 0), (0.055, 1), (0.13, 0.45), (seconds, 0))
    return mix(
        (0, 1.0, low_pass(band_pass(noise(seconds, seed=50), sweep, 3.5), 4500) * swell),
        (0, 0.5, band_pass(noise(seconds, seed=51), sweep / 3, 4) * swell),
        (0, 0.12, tone(sweep / 4, ROUND_WAVE) * swell),
    )


def lazer():
    """A falling zap with two echoes."""
    seconds = 0.3
    pitch = glide(seconds, 2900, 240, 0.06)
    phase = phase_of(pitch)
    bite = glide(seconds, 1.8, 0.3, 0.08) * np.sin(phase / 2)
    zap = struck(np.sin(phase + bite) + 0.4 * tone(pitch * 1.012, HOLLOW_WAVE), 0.002)
    echo = low_pass(zap, 2200)
    return mix((0, 1, zap), (0.08, 0.35, echo), (0.16, 0.13, echo), (0, 0.3, thump(0.15, 300, 110)))


def hammer():
    """A whirr that rises and spins faster through the half second of the hammer's flight back."""
    seconds = 0.52
    rise = (timeline(seconds) / seconds) ** 1.7
    spin = 0.6 - 0.4 * np.cos(phase_of(11 + 27 * rise))
    layers = mix(
        (0, 0.8, tone(150 + 550 * rise, BUZZING_WAVE)),
        (0, 0.3, tone(226 + 825 * rise, ROUND_WAVE)),
        (0, 0.8, band_pass(noise(seconds, seed=60), 600 + 2400 * rise, 3)),
    )
    return layers * spin * curve((0, 0), (0.03, 0.35), (0.48, 1), (seconds, 0))


def hammer_reset():
    """The handle slaps into a leather palm and the head rings faintly."""
    layers = mix(
        (0, 1.0, snap(0.07, 1300, seed=70)),
        (0.011, 0.7, snap(0.08, 2100, seed=71)),
        (0, 0.5, thump(0.15, 280, 130)),
        (0.008, 0.16, ring(note("F5"), 0.32, METAL)),
    )
    return in_room(saturated(layers, 2.4), 0.14, 0.15)


def impact():
    """A dry knock on a block, short because a bouncing ball plays it many times a second."""
    layers = mix(
        (0, 1.0, ring(390, 0.15, WOOD)),
        (0, 0.45, thump(0.13, 240, 120)),
        (0, 0.6, snap(0.03, 1500, seed=80)),
    )
    return saturated(layers, 1.6)


def hit():
    """The small batter's crack, with the ping of a light bat."""
    layers = mix((0, 1.0, bat_crack()), (0.002, 0.4, ring(note("D6"), 0.24, METAL)))
    return in_room(layers, 0.25, 0.22)


def crash():
    """A pane bursts and its shards come down, ever fewer and fainter."""
    chance = seeded(90)
    shards = []
    for progress in np.linspace(0, 1, 46):
        start = 0.55 * progress**1.9 + chance.uniform(0, 0.02)
        level = chance.uniform(0.25, 0.55) * (1 - 0.8 * progress)
        shard = ring(chance.uniform(1700, 5200), chance.uniform(0.06, 0.2), GLASS)
        shards.append((start, level, shard))
    layers = mix(
        (0, 1.3, snap(0.3, 3800, seed=91)),
        (0, 0.8, snap(0.06, 1200, seed=92)),
        (0, 0.5, thump(0.1, 320, 160)),
        *shards,
    )
    return in_room(low_pass(saturated(layers, 1.5), 9500), 0.2, 0.2)


def explosion():
    """A crack, a darkening fireball, a deep boom and a patter of debris."""
    seconds = 1.1
    fireball = band_pass(noise(seconds, seed=100), glide(seconds, 1900, 170, 0.13), 0.9)
    fireball = low_pass(fireball, 2800) * (1 + 0.5 * wander(seconds, 38, seed=101))
    rumble = low_pass(noise(seconds, seed=102), 210) * curve((0, 0), (0.06, 1), (seconds, 0)) ** 2
    blast = mix(
        (0, 0.6, snap(0.07, 2000, seed=103)),
        (0, 1.0, struck(fireball, 0.003)),
        (0, 0.7, thump(0.6, 170, 48)),
        (0, 0.4, rumble),
    )
    chance = seeded(104)
    debris = [
        (start, 0.2 * (1 - start), snap(0.03, chance.uniform(700, 2400), seed))
        for seed, start in enumerate(chance.uniform(0.2, 0.85, 12), start=105)
    ]
    return in_room(mix((0, 1, saturated(blast, 3)), *debris), 0.3, 0.2)
