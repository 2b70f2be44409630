"""Building blocks for sound: curves, oscillators, noise, filters and mixing.

A signal is a one-dimensional array of samples at RATE. Times are in seconds, pitches in hertz.
"""

import numpy as np

RATE = 44100
SEMITONES_ABOVE_C = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def sample_count(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(sample_count(seconds)) / RATE


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def note(name):
    """The pitch of a natural note such as "A4"."""
    letter, octave = name[0], int(name[1:])
    return 440 * 2 ** (octave - 4 + (SEMITONES_ABOVE_C[letter] - 9) / 12)


def seeded(seed):
    """A random generator whose stream is the same in every version of numpy."""
    return np.random.RandomState(seed)


def normalised(signal):
    return signal / np.abs(signal).max()


# Curves


def curve(*points):
    """Eases through (time, value) points and ends at the last one."""
    times, values = zip(*points)
    position = np.interp(timeline(times[-1]), times, range(len(times)))
    eased = position - np.sin(2 * np.pi * position) / (2 * np.pi)
    return np.interp(eased, range(len(values)), values)


def glide(seconds, start, end, lag):
    """Moves quickly away from `start` and settles on `end`, with the time constant `lag`."""
    return end + (start - end) * np.exp(-timeline(seconds) / lag)


def struck(signal, attack=0.001):
    """Gives a signal a quick attack and a decay that reaches silence at its last sample."""
    progress = np.linspace(0, 1, len(signal))
    onset = np.minimum(np.arange(len(signal)) / sample_count(attack), 1)
    return signal * onset * np.exp(-4.5 * progress) * (1 - progress**4)


# Sources


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows a pitch curve, with the given strength for each harmonic."""
    phase = phase_of(pitch)
    return sum(
        strength * np.sin(number * phase) * (number * pitch < RATE / 2)
        for number, strength in enumerate(harmonics, start=1)
    )


def ring(pitch, seconds, modes):
    """A struck object. Each mode is (pitch ratio, strength, share of `seconds` that it lasts)."""
    layers = [
        (0, strength, struck(np.sin(2 * np.pi * pitch * ratio * timeline(seconds * share))))
        for ratio, strength, share in modes
    ]
    return mix(*layers)


def noise(seconds, seed):
    return seeded(seed).uniform(-1, 1, sample_count(seconds))


def wander(seconds, changes_per_second, seed):
    """A random drift between -1 and 1."""
    steps = seeded(seed).uniform(-1, 1, int(seconds * changes_per_second) + 2)
    return np.interp(timeline(seconds) * changes_per_second, range(len(steps)), steps)


# Filters


def filtered(signal, response):
    """Applies a filter given as its complex gain at each frequency."""
    size = len(signal) + RATE // 4  # Room for the filter to ring out without wrapping round.
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[: len(signal)]


def resonance(frequency, centre, sharpness):
    """The complex gain of a two-pole low-pass filter."""
    ratio = frequency / centre
    return 1 / (1 - ratio**2 + 1j * ratio / sharpness)


def low_pass(signal, cutoff):
    return filtered(signal, lambda f: resonance(f, cutoff, 0.707))


def high_pass(signal, cutoff):
    return filtered(signal, lambda f: -((f / cutoff) ** 2) * resonance(f, cutoff, 0.707))


def band_pass(signal, centre, sharpness):
    """Keeps a band around `centre`, which is a pitch or a pitch curve."""
    tunings = np.broadcast_to(np.tan(np.pi * centre / RATE), len(signal))
    output = np.empty(len(signal))
    band_state = low_state = 0.0
    for index, (sample, tuning) in enumerate(zip(signal.tolist(), tunings.tolist())):
        feedback = tuning * (tuning + 1 / sharpness)
        band = (band_state + tuning * (sample - low_state)) / (1 + feedback)
        band_state = 2 * band - band_state
        low_state += 2 * tuning * band
        output[index] = band
    return output / sharpness


def saturated(signal, drive):
    """Rounds off the peaks, which thickens a sound."""
    return np.tanh(drive * normalised(signal))


def in_room(signal, seconds, wetness):
    """Adds a soft reverberation that lasts `seconds`."""
    echoes = struck(high_pass(low_pass(noise(seconds, seed=1), 3800), 250), attack=0.02)
    echoes /= np.linalg.norm(echoes)
    size = len(signal) + len(echoes)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size), size)
    return np.pad(signal, (0, len(echoes))) + wetness * wet


# Mixing


def mix(*layers):
    """Sums layers given as (start time, peak level, signal)."""
    output = np.zeros(max(sample_count(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        first = sample_count(start)
        output[first : first + len(signal)] += level * normalised(signal)
    return output
