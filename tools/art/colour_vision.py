#!/usr/bin/env python3
"""Simulated colour vision and the check of the colour-blind block skin.

The simulations are the full-severity matrices of Machado, Oliveira and
Fernandes (2009) for protanopia, deuteranopia and tritanopia, applied to
linear RGB. Colours are told apart by their CIE76 distance in CIELAB.

    python3 tools/art/colour_vision.py            # the skin's check (exit 1 on a fault)
    python3 tools/art/colour_vision.py IN.png OUT_PREFIX
        # writes OUT_PREFIX-protanopia.png, -deuteranopia.png, -tritanopia.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

SIMULATIONS = {
    'protanopia': ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    'deuteranopia': ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    'tritanopia': ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
# Two block colours closer than this (CIE76) count as one colour.
MIN_DISTANCE = 12.0


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def simulate(rgb, kind):
    """rgb in 0..1 (sRGB) as seen with the given colour-vision deficiency."""
    lin = [to_linear(c) for c in rgb]
    return tuple(to_srgb(sum(m * v for m, v in zip(row, lin))) for row in SIMULATIONS[kind])


def lab(rgb):
    r, g, b = (to_linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def confusions(colours, min_distance=MIN_DISTANCE):
    """Every pair of colours closer than min_distance, in normal vision or a
    simulation: [(vision, i, j, distance)]."""
    faults = []
    for vision in ('normal',) + tuple(SIMULATIONS):
        seen = [c if vision == 'normal' else simulate(c, vision) for c in colours]
        for i in range(len(seen)):
            for j in range(i + 1, len(seen)):
                d = distance(seen[i], seen[j])
                if d < min_distance:
                    faults.append((vision, i + 1, j + 1, d))
    return faults


def simulate_png(source, prefix):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                    'content', 'generate'))
    from pictures import png_bytes, read_png
    image = read_png(source)
    for kind in SIMULATIONS:
        cache = {}
        for row in image.rows:
            for x in range(0, len(row), 4):
                key = bytes(row[x:x + 3])
                if key not in cache:
                    seen = simulate(tuple(v / 255 for v in key), kind)
                    cache[key] = bytes(round(v * 255) for v in seen)
                row[x:x + 3] = cache[key]
        with open('%s-%s.png' % (prefix, kind), 'wb') as f:
            f.write(png_bytes(image))
        image = read_png(source)


def main():
    if len(sys.argv) == 3:
        simulate_png(sys.argv[1], sys.argv[2])
        return 0
    from make_colorblind_skin import PALETTE
    from make_puzzle_art import DEFAULT_PALETTE, hex_color
    # The default look mixes up red and green for deuteranopes: a simulation
    # that does not see it is broken, and its all-clear would mean nothing.
    if not any(v == 'deuteranopia' for v, _, _, _ in confusions([hex_color(c) for c in DEFAULT_PALETTE])):
        print('colour vision: the simulation does not confuse the default red and green')
        return 1
    faults = confusions([hex_color(c) for c, _ in PALETTE])
    for vision, i, j, d in faults:
        print('colour-blind skin: colours %d and %d are %.1f apart in %s vision (need %.0f)'
              % (i, j, d, vision, MIN_DISTANCE))
    if not faults:
        print('colour-blind skin: all %d colours stay apart in normal vision and in %s'
              % (len(PALETTE), ', '.join(SIMULATIONS)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
