#!/usr/bin/env python3
"""Draws the home screens' sprites in the game's glossy, soft look: the
picture board's blocks (a white glossy block that the cell colour tints, and
the glowing block of the next puzzle), the bobbing marker, the trophy before
and after it is won, the star of the effects, the switch knob and the
buttons' icons (settings gear, back arrow, lock, cloud).

    python3 tools/art/make_home_art.py [assets/resources]

Writes Home/*.png with their .sprite.json.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (block_shader, clamp, hex_color, mix, over, sd_circle,  # noqa: E402
                             sd_round_box, sd_star5, smoothstep)
from make_ui_art import WHITE, fill, glossy_icon, save  # noqa: E402


def union(*ds):
    return min(ds)


def pin_sdf(px, py):
    """A map pin pointing down: a round head over a soft point."""
    head = math.hypot(px, py + 0.10) - 0.30
    # A triangle from the head's sides to the tip at the bottom.
    tip_y = 0.44
    t = clamp((py + 0.10) / (tip_y + 0.10))
    half = 0.26 * (1 - t)
    body = max(abs(px) - half, py - tip_y, -(py + 0.02))
    hole = math.hypot(px, py + 0.10) - 0.12
    return max(union(head, body), -hole)


def trophy_sdf(px, py):
    cup_top = py + 0.30
    cup = sd_round_box(px, py + 0.12, 0.26, 0.20, 0.16) / 1.0
    rim = sd_round_box(px, cup_top + 0.0, 0.30, 0.045, 0.04)
    stem = sd_round_box(px, py - 0.17, 0.06, 0.10, 0.02)
    base = sd_round_box(px, py - 0.33, 0.20, 0.06, 0.05)
    left = abs(math.hypot(px + 0.28, py + 0.13) - 0.10) - 0.035
    right = abs(math.hypot(px - 0.28, py + 0.13) - 0.10) - 0.035
    return union(cup, rim, stem, base, left, right)


def star_sdf(px, py):
    return sd_star5(px, py, 0.44, 0.48)


def gear_sdf(px, py):
    r = math.hypot(px, py)
    a = math.atan2(py, px)
    teeth = 0.36 + 0.07 * clamp(math.cos(a * 8) * 3, -1, 1)
    return max(r - teeth, -(r - 0.14))


def segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - dx * t, py - ay - dy * t)


def back_sdf(px, py):
    """A rounded arrow pointing left: a shaft and a chevron."""
    w = 0.075
    return union(segment(px, py, -0.24, 0, 0.26, 0) - w,
                 segment(px, py, -0.24, 0, -0.02, -0.22) - w,
                 segment(px, py, -0.24, 0, -0.02, 0.22) - w)


def lock_sdf(px, py):
    body = sd_round_box(px, py - 0.10, 0.30, 0.24, 0.08)
    shackle = max(abs(math.hypot(px, py + 0.12) - 0.19) - 0.06, py + 0.02 - 0.14)
    hole = max(sd_circle(px, py, 0, 0.06, 0.06), 0)
    return max(union(body, shackle), -(math.hypot(px, py - 0.06) - 0.06))


def cloud_sdf(px, py):
    return union(math.hypot(px + 0.16, py + 0.02) - 0.18, math.hypot(px - 0.06, py + 0.10) - 0.23,
                 math.hypot(px - 0.24, py + 0.03) - 0.15,
                 sd_round_box(px, py - 0.10, 0.36, 0.12, 0.12))


def knob_shader(s):
    c = s / 2

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        ds = math.hypot(px, py - 3) - (s / 2 - 6)
        out = over(out, (0.15, 0.10, 0.30, (1 - smoothstep(-3, 4, ds)) * 0.35))
        d = math.hypot(px, py) - (s / 2 - 7)
        a = fill(d)
        if a <= 0:
            return out
        face = mix(WHITE, hex_color('#E9E4FA'), clamp((py + c) / s))
        gloss = clamp(1 - math.hypot(px + s * 0.12, py + s * 0.16) / (s * 0.28))
        face = mix(face, WHITE, gloss * 0.6)
        return over(out, face + (a,))
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, 'Home')
    save(folder, 'Block', (144, 144), block_shader(WHITE, False))
    save(folder, 'Block_next', (144, 144), block_shader(hex_color('#FFF6D8'), True))
    save(folder, 'Marker', (128, 128), glossy_icon(128, pin_sdf, hex_color('#FF9FC0'),
                                                   hex_color('#F25C8C'), hex_color('#B8305E')))
    save(folder, 'Trophy', (160, 160), glossy_icon(160, trophy_sdf, hex_color('#FFE27A'),
                                                   hex_color('#F2A93B'), hex_color('#B8741C')))
    save(folder, 'Trophy_grey', (160, 160), glossy_icon(160, trophy_sdf, hex_color('#E4E2EE'),
                                                        hex_color('#B9B5CC'), hex_color('#8C86A8')))
    save(folder, 'Star', (96, 96), glossy_icon(96, star_sdf, hex_color('#FFF3A0'),
                                               hex_color('#FFC93C'), hex_color('#E0962A')))
    save(folder, 'Knob', (96, 96), knob_shader(96))
    save(folder, 'Gear', (128, 128), glossy_icon(128, gear_sdf, hex_color('#FFFFFF'),
                                                 hex_color('#E8E4FF'), hex_color('#B7AEE6')))
    save(folder, 'Btn_back', (128, 128), glossy_icon(128, back_sdf, hex_color('#FFFFFF'),
                                                     hex_color('#E8E4FF'), hex_color('#B7AEE6')))
    save(folder, 'Lock', (128, 128), glossy_icon(128, lock_sdf, hex_color('#FFE27A'),
                                                 hex_color('#F2A93B'), hex_color('#B8741C')))
    save(folder, 'Cloud', (128, 128), glossy_icon(128, cloud_sdf, hex_color('#FFFFFF'),
                                                  hex_color('#D6ECFF'), hex_color('#7CB6F0')))


if __name__ == '__main__':
    main()
