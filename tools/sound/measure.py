#!/usr/bin/env python3
"""Renders what a player hears from the committed clips (decoded with oggdec)
into one WAV file and measures it: every effect once in turn, then a busy
moment of play (a pick-up, a drop with a line clear and a combo, a perfect
clear with its combo) over the lobby music at the game's music volume.

    python3 tools/sound/measure.py [OUT.wav] [--assets DIR]

Prints the sample peak (dBFS), the RMS level (dBFS) and the integrated
loudness (LUFS, K-weighted and gated as broadcast meters do) of the effects
alone and of the whole mix, and the peak of each clip.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build import FOLDER, clips  # noqa: E402
from synth import RATE, mix_into, write_wav  # noqa: E402

MUSIC_VOLUME = 0.5
BUSY = [(0.0, 22000003), (0.45, 22000004), (0.47, 22000005), (0.50, 22000013),
        (1.3, 22000004), (1.32, 22000005), (1.34, 22000007), (1.36, 22000015), (1.5, 20000000)]


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        with wave.open(wav) as w:
            assert w.getframerate() == RATE and w.getnchannels() == 1 and w.getsampwidth() == 2
            raw = w.readframes(w.getnframes())
    return [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(raw), 2)]


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def biquad(x, b, a):
    y, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for v in x:
        out = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y.append(out)
    return y


def k_weight(x):
    """The two K-weighting filters (a high shelf and a high pass), designed for this rate."""
    def shelf(fc, gain_db, q):
        k = math.tan(math.pi * fc / RATE)
        vh, vb = 10 ** (gain_db / 20), 10 ** (gain_db / 40)
        a0 = 1 + k / q + k * k
        b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
        return b, [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]

    def highpass(fc, q):
        k = math.tan(math.pi * fc / RATE)
        a0 = 1 + k / q + k * k
        return [1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]

    return biquad(biquad(x, *shelf(1681.97, 3.99984, 0.70717)), *highpass(38.1355, 0.50033))


def loudness(x):
    y = k_weight(x)
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    powers = [sum(v * v for v in y[s:s + block]) / block for s in range(0, len(y) - block + 1, hop)]
    lufs = lambda p: -0.691 + 10 * math.log10(p) if p > 0 else float("-inf")  # noqa: E731
    loud = [p for p in powers if lufs(p) > -70]
    if not loud:
        return float("-inf")
    gate = lufs(sum(loud) / len(loud)) - 10
    gated = [p for p in loud if lufs(p) > gate]
    return lufs(sum(gated) / len(gated))


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out", nargs="?", default="build/sound/effects-mix.wav")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    folder = os.path.join(args.assets, FOLDER)
    decoded = {code: (file, decode(os.path.join(folder, file))) for file, (_, code) in clips().items()}

    print("| Clip | Length | Peak |")
    print("|---|---:|---:|")
    for code in sorted(decoded):
        file, x = decoded[code]
        print("| %s | %.2f s | %.1f dBFS |" % (file, len(x) / RATE, db(max(abs(v) for v in x))))

    effects = []
    at = 0.0
    for code in sorted(c for c, (f, _) in decoded.items() if clips()[f][0] == "effect"):
        mix_into(effects, decoded[code][1], at)
        at += len(decoded[code][1]) / RATE + 0.25
    for offset, code in BUSY:
        mix_into(effects, decoded[code][1], at + offset)
    music = decoded[11003001][1]
    whole = [v * MUSIC_VOLUME for v in (music * (len(effects) // len(music) + 1))[:len(effects)]]
    for i, v in enumerate(effects):
        whole[i] += v
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    write_wav(args.out, whole)

    print()
    print("| Mix | Peak | RMS | Loudness |")
    print("|---|---:|---:|---:|")
    for name, x in (("effects alone", effects), ("effects over the music", whole),
                    ("lobby music at volume 0.5", [v * MUSIC_VOLUME for v in music]),
                    ("calm music at volume 0.5", [v * MUSIC_VOLUME for v in decoded[11001001][1]])):
        print("| %s | %.1f dBFS | %.1f dBFS | %.1f LUFS |" % (name, db(max(abs(v) for v in x)),
                                                          db(rms(x)), loudness(x)))
    print()
    print("wrote %s (%.1f s)" % (args.out, len(whole) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
