#!/usr/bin/env python3
"""Draws the colour-blind block skin: the seven block colours of a palette
chosen to stay apart with red-green and blue-yellow colour blindness, each
block also marked with its own white shape, so colour is never the only cue.

    python3 tools/art/make_colorblind_skin.py [assets/resources]

Writes 03_Puzzle/Skin/ColorBlind/BlockColor/BlockColor_0..15 (0 the target
base, 1..7 the colours, 8 + n their highlighted forms) and Target/Target_1..6
(the default icons, already told apart by shape). colour_vision.py checks the
palette; its check runs with the tests.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (BLOCK_PX, CELL_PITCH, block_shader, clamp, draw_targets,  # noqa: E402
                             hex_color, over, render, sd_circle, sd_round_box,
                             write_png, write_sprite_meta)

FOLDER = os.path.join('03_Puzzle', 'Skin', 'ColorBlind')

# (colour, shape) of block colours 1..7: the Okabe-Ito colours. The shapes
# keep clear of the target icons' (star, heart, gem, clover, moon, flower).
PALETTE = [
    ('#D55E00', 'circle'),    # vermillion
    ('#E69F00', 'triangle'),  # orange
    ('#F0E442', 'square'),    # yellow
    ('#009E73', 'cross'),     # bluish green
    ('#56B4E9', 'ring'),      # sky blue
    ('#0072B2', 'plus'),      # blue
    ('#CC79A7', 'bars'),      # reddish purple
]


def symbol(name):
    u = BLOCK_PX * 0.20   # the symbol's half size

    def triangle(px, py):
        # Point down: the largest of the three sides' distances, less the inradius.
        py -= u * 0.2
        return max(-py, 0.866 * px + 0.5 * py, -0.866 * px + 0.5 * py) - u * 0.62

    def plus(px, py):
        return min(sd_round_box(px, py, u * 1.0, u * 0.32, u * 0.12),
                   sd_round_box(px, py, u * 0.32, u * 1.0, u * 0.12))

    shapes = {
        'circle': lambda px, py: sd_circle(px, py, 0, 0, u * 0.95),
        'triangle': triangle,
        'square': lambda px, py: sd_round_box(px, py, u * 0.8, u * 0.8, u * 0.18),
        'ring': lambda px, py: abs(sd_circle(px, py, 0, 0, u * 0.78)) - u * 0.26,
        'plus': lambda px, py: plus(px, py),
        'cross': lambda px, py: plus((px + py) * 0.7071, (py - px) * 0.7071),
        'bars': lambda px, py: min(sd_round_box(px, py - u * 0.45, u * 0.95, u * 0.26, u * 0.12),
                                   sd_round_box(px, py + u * 0.45, u * 0.95, u * 0.26, u * 0.12)),
    }
    return shapes[name]


def marked_block_shader(base, shape, highlighted):
    block = block_shader(base, highlighted)
    c = BLOCK_PX / 2
    ink = tuple(v * 0.35 for v in base)

    def shade(x, y):
        out = block(x, y)
        if out[3] <= 0:
            return out
        d = shape(x - c, y - c - 2)
        # A dark rim around a white shape reads on light and dark colours alike.
        rim = clamp(0.5 - (d - 5.0))
        out = over(out, ink + (rim * 0.75 * out[3],))
        fill = clamp(0.5 - d)
        return over(out, (1.0, 1.0, 1.0, fill * 0.95 * out[3]))

    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, FOLDER)
    cream = hex_color('#F3ECE2')
    for n in range(16):
        highlighted = n >= 8
        k = n - 8 if highlighted else n
        path = os.path.join(folder, 'BlockColor', 'BlockColor_%d.png' % n)
        if k == 0:
            shader = block_shader(cream, highlighted)
        else:
            colour, name = PALETTE[k - 1]
            shader = marked_block_shader(hex_color(colour), symbol(name), highlighted)
        write_png(path, BLOCK_PX, BLOCK_PX, render(BLOCK_PX, BLOCK_PX, shader))
        write_sprite_meta(path, BLOCK_PX, CELL_PITCH)
    draw_targets(os.path.join(folder, 'Target'))


if __name__ == '__main__':
    main()
