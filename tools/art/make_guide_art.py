#!/usr/bin/env python3
"""Draws the guide overlay's highlight frame: a soft golden rounded outline
with a glow on both sides, nine-sliced so that it fits any control.

    python3 tools/art/make_guide_art.py [assets/resources]

Writes 00_Common/UI/GuideFrame.png with its borders in .sprite.json.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import hex_color, mix, over, sd_round_box, smoothstep  # noqa: E402
from make_ui_art import fill, save  # noqa: E402


def frame_shader(s, radius, width):
    c = s / 2
    edge = c - 22
    gold, light = hex_color('#FFC94A'), hex_color('#FFF3B0')

    def shade(x, y):
        d = abs(sd_round_box(x - c, y - c, edge, edge, radius)) - width / 2
        glow = (1 - smoothstep(0, 18, d)) * 0.55
        out = over((0.0, 0.0, 0.0, 0.0), gold + (glow,))
        line = fill(d)
        if line > 0:
            t = smoothstep(-width / 2, width / 2, d + width / 4)
            out = over(out, mix(light, gold, t) + (line,))
        return out
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, '00_Common', 'UI')
    save(folder, 'GuideFrame', (160, 160), frame_shader(160, 36, 10), [64, 64, 64, 64])


if __name__ == '__main__':
    main()
