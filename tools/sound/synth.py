"""Small synthesizer of soft, rounded tones (standard library only): sine
voices with gentle overtones, smooth envelopes, a light echo for room, and a
sample buffer with mixing and 16-bit WAV writing."""

import math
import random
import struct
import wave

RATE = 22050


def note_freq(name):
    """Frequency of a note name such as "C5", "F#4", "Bb3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, part, at, gain=1.0):
    """Adds `part` into `buf` from `at` seconds, growing `buf` as needed."""
    start = int(at * RATE)
    end = start + len(part)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += v * gain
    return buf


def envelope(n, attack, decay_time, release=0.02):
    """Soft attack (raised cosine), exponential decay, a smooth tail to zero."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    k = 1.0 / max(decay_time * RATE, 1.0)
    out = []
    for i in range(n):
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        else:
            g = math.exp(-(i - a) * k)
        left = n - i
        if left < r:
            g *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out.append(g)
    return out


def tone(freq, seconds, timbre="bell", attack=0.006, decay=0.25, glide=0.0, vibrato=0.0):
    """One note. Timbres are all soft: "bell" (sine with a quiet octave and a
    faster fifth-above partial), "marimba" (sine with a short 4x partial),
    "flute" (sine with a breath of second harmonic), "pad" (three slightly
    detuned sines). `glide` bends the pitch by that many semitones over the
    note; `vibrato` is a depth in semitones at 5 Hz."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    partials = {
        "bell": [(1.0, 1.0, 1.0), (2.0, 0.18, 0.5), (3.0, 0.06, 0.3)],
        "marimba": [(1.0, 1.0, 1.0), (4.0, 0.12, 0.12), (10.0, 0.02, 0.05)],
        "flute": [(1.0, 1.0, 1.0), (2.0, 0.10, 1.0), (3.0, 0.03, 1.0)],
        "pad": [(1.0, 0.6, 1.0), (1.004, 0.5, 1.0), (0.996, 0.5, 1.0), (2.0, 0.08, 1.0)],
        "pop": [(1.0, 1.0, 1.0), (2.0, 0.10, 0.4)],
    }[timbre]
    phases = [0.0] * len(partials)
    out = []
    two_pi = 2 * math.pi
    for i in range(n):
        t = i / n
        bend = 2 ** ((glide * t + vibrato * math.sin(two_pi * 5 * i / RATE)) / 12)
        f = freq * bend
        v = 0.0
        for j, (ratio, amp, life) in enumerate(partials):
            phases[j] += two_pi * f * ratio / RATE
            fade = math.exp(-t * 3.0 / life) if life < 1.0 else 1.0
            v += math.sin(phases[j]) * amp * fade
        out.append(v * env[i])
    return out


def soft_noise(seconds, low=0.02, high=0.25, attack=0.08, decay=0.15, seed=7):
    """A breathy whoosh: white noise through a one-pole low-pass whose
    opening rises and falls with the envelope (`low`..`high` of the band)."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, release=0.05)
    out, y = [], 0.0
    for i in range(n):
        c = low + (high - low) * env[i]
        y += c * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def echo(buf, delay=0.11, feedback=0.28, wet=0.35, taps=4):
    """A soft room: a few decaying, darkened repeats of the sound."""
    d = int(delay * RATE)
    out = list(buf) + [0.0] * (d * taps)
    g = wet
    src = list(buf)
    for tap in range(1, taps + 1):
        # Each repeat is a little darker (two-point average).
        src = [0.5 * (src[i] + src[i - 1]) if i else src[0] * 0.5 for i in range(len(src))]
        off = d * tap
        for i, v in enumerate(src):
            out[off + i] += v * g
        g *= feedback
    return out


def normalize(buf, peak):
    top = max((abs(v) for v in buf), default=0.0)
    return [v * peak / top for v in buf] if top > 0 else buf


def to_pcm16(buf):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in buf)


def write_wav(path, buf, rate=RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(to_pcm16(buf))
