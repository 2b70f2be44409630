"""Brings finished signals to a common loudness and writes them as 16-bit mono WAV files."""

import wave

import numpy as np

from synth import RATE, filtered, from_decibels, high_pass, sample_count

# Loudness is in decibels below full scale, weighted for the ear.
EFFECT_LOUDNESS = -19
MUSIC_LOUDNESS = -23
EFFECT_WINDOW = 0.15  # An effect is as loud as its loudest stretch of this length.
PEAK_CEILING = -6  # Leaves room for several sounds at once.
SILENCE = -54  # A tail is cut where it stays this far below the peak.
FADE_IN = 0.0005
FADE_OUT = 0.02


def heard_power(signal):
    """The power of each sample, with the deep bass discounted and the treble up by 4 dB."""
    shelved = filtered(signal, lambda f: (1 + 1.585j * f / 1900) / (1 + 1j * f / 1900))
    return high_pass(shelved, 60) ** 2


def effect_loudness(signal):
    window = sample_count(EFFECT_WINDOW)
    energy = np.cumsum(np.pad(heard_power(signal), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def music_loudness(signal):
    return 10 * np.log10(heard_power(signal).mean())


def with_clean_ends(signal):
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * from_decibels(SILENCE))
    signal = signal[audible[0] : audible[-1] + 1]
    since_start = np.arange(len(signal)) / RATE
    until_end = since_start[::-1]
    return signal * np.minimum(since_start / FADE_IN, 1) * np.minimum(until_end / FADE_OUT, 1)


def master_effect(signal, trim):
    """Levels an effect to `trim` decibels above the common loudness."""
    signal = with_clean_ends(high_pass(signal, 35))
    return signal * from_decibels(EFFECT_LOUDNESS + trim - effect_loudness(signal))


def master_music(signal):
    return signal * from_decibels(MUSIC_LOUDNESS - music_loudness(signal))


def write_wav(path, signal):
    peak = 20 * np.log10(np.abs(signal).max())
    if not peak <= PEAK_CEILING:
        raise ValueError(f"{path.name} peaks at {peak:.1f} dB, above {PEAK_CEILING} dB")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
