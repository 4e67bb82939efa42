#!/usr/bin/env python3
"""Draws the first-run tutorial's sprites in the game's glossy, soft look: the
pointing hand (a white glove with a candy cuff), the guide bubble's tail
(the bubble itself is the common panel), and the translucent hint pieces (the 2x2 square in the colour of each
tutorial board's piece).

    python3 tools/art/make_tutorial_art.py [assets/resources]

Writes 01_Tutorial/*.png with their sprite settings in .sprite.json.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (BLOCK_PX, CELL_PITCH, DEFAULT_PALETTE, block_shader, clamp,  # noqa: E402
                             hex_color, mix, over, render, sd_circle, sd_round_box, smoothstep,
                             write_png)
from make_ui_art import fill, write_meta  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
OUTLINE = hex_color('#5A47B8')
SHADE = hex_color('#D9D0FF')
CUFF_TOP, CUFF_BOTTOM = hex_color('#FF9FC0'), hex_color('#F25C8C')
# The hint piece is drawn at the game's ratio x 2.15 x 2; at that scale its
# 2x2 cells match the board's cells.
HINT_SCALE_PER_RATIO = 2.15 * 2


def sd_capsule(px, py, ax, ay, bx, by, r):
    pax, pay, bax, bay = px - ax, py - ay, bx - ax, by - ay
    h = clamp((pax * bax + pay * bay) / (bax * bax + bay * bay))
    return math.hypot(pax - bax * h, pay - bay * h) - r


# -------------------------------------------------------------------- hand --
# Drawn in a 220 x 280 design space, written at HAND_SCALE (the web client
# loads these pictures before its first frame).
HAND_SCALE = 0.75
HAND_W, HAND_H = round(220 * HAND_SCALE), round(280 * HAND_SCALE)
FINGERTIP = (92 * HAND_SCALE, 14 * HAND_SCALE)


def hand_glove(px, py):
    finger = sd_capsule(px, py, 92, 38, 92, 150, 25)
    palm = sd_round_box(px - 112, py - 176, 64, 54, 40)
    knuckles = min(sd_circle(px, py, 136, 128, 23), sd_circle(px, py, 162, 138, 22),
                   sd_circle(px, py, 178, 160, 20))
    thumb = sd_capsule(px, py, 62, 170, 36, 128, 21)
    return min(finger, palm, knuckles, thumb)


def hand_shader():
    def shade(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        shadow = min(hand_glove(x - 6, y - 8), sd_round_box(x - 6 - 112, y - 8 - 248, 56, 22, 14))
        out = over(out, (0.12, 0.08, 0.30, (1 - smoothstep(-6, 10, shadow)) * 0.28))
        # The cuff.
        dc = sd_round_box(x - 112, y - 248, 58, 22, 14)
        if dc < 1.5:
            t = clamp((y - 226) / 44)
            col = mix(CUFF_TOP, CUFF_BOTTOM, t)
            if -dc < 4.5:
                col = mix(col, OUTLINE, clamp(1 - (-dc) / 4.5) * 0.8)
            gloss = (1 - smoothstep(0.3, 1.0, abs((y - 236) / 8))) * 0.35
            col = mix(col, WHITE, gloss)
            out = over(out, col + (fill(dc),))
        d = hand_glove(x, y)
        if d > 1.5:
            return out
        # White glove, lavender towards the lower right, a soft shine on top.
        t = clamp((x - 40) / 180 * 0.5 + (y - 20) / 260 * 0.7)
        col = mix(WHITE, SHADE, t * t)
        shine = sd_capsule(x, y, 84, 44, 84, 110, 7)
        col = mix(col, WHITE, (1 - smoothstep(-4, 6, shine)) * 0.9)
        # Short creases where the curled fingers meet.
        for cx in (148, 170):
            crease = sd_capsule(x, y, cx, 142, cx - 4, 156, 1.5)
            if crease < 1.5:
                col = mix(col, OUTLINE, clamp(1 - crease / 1.5) * 0.45)
        if -d < 5.0:
            col = mix(col, OUTLINE, clamp(1 - (-d) / 5.0))
        return over(out, col + (fill(d),))

    return shade


def scaled(shade, scale):
    return lambda x, y: shade(x / scale, y / scale)


def draw_hand(folder):
    path = os.path.join(folder, 'Hand.png')
    write_png(path, HAND_W, HAND_H, render(HAND_W, HAND_H, scaled(hand_shader(), HAND_SCALE)))
    write_meta(path)


# ------------------------------------------------------------------ bubble --
def tail_shader(w, h):
    def shade(x, y):
        # A rounded triangle pointing down, its top edge hidden under the bubble.
        half = (w / 2 - 8) * clamp(1 - y / (h - 6))
        d = max(abs(x - w / 2) - half, y - (h - 8))
        out = (0.0, 0.0, 0.0, 0.0)
        if d > 1.5:
            return out
        col = hex_color('#F1EEFF')
        if -d < 6 and y > 6:
            col = mix(col, hex_color('#B79CFF'), clamp(1 - (-d) / 6) * 0.9)
        return over(out, col + (fill(d),))

    return shade


def draw_bubble_tail(folder):
    path = os.path.join(folder, 'BubbleTail.png')
    write_png(path, 64, 48, render(64, 48, tail_shader(64, 48)))
    write_meta(path)


# ------------------------------------------------------------- hint piece --
HINT_CELL_PX = BLOCK_PX // 2  # translucent and moving: half the board's detail is plenty


def hint_piece_shader(colour):
    """Each pixel averages 2 x 2 samples of the block drawn at full size."""
    cell = block_shader(colour, False)
    k = BLOCK_PX / HINT_CELL_PX

    def shade(x, y):
        cx, cy = (x % HINT_CELL_PX) * k, (y % HINT_CELL_PX) * k
        samples = [cell(cx + dx, cy + dy) for dx in (-k / 4, k / 4) for dy in (-k / 4, k / 4)]
        a = sum(s[3] for s in samples) / 4
        if a <= 0:
            return (0.0, 0.0, 0.0, 0.0)
        return tuple(sum(s[i] * s[3] for s in samples) / 4 / a for i in range(3)) + (a,)

    return shade


def draw_hint_pieces(folder):
    """One per tutorial board: its piece's colour is board x 2 + 1."""
    size = 2 * HINT_CELL_PX
    world = 2 * CELL_PITCH / HINT_SCALE_PER_RATIO
    for board in range(3):
        colour = hex_color(DEFAULT_PALETTE[board * 2])
        path = os.path.join(folder, '02_IndicatorBlock_%d.png' % board)
        write_png(path, size, size, render(size, size, hint_piece_shader(colour)))
        with open(path + '.sprite.json', 'w') as f:
            f.write('{"pixelsPerUnit": %s}\n' % round(size / world, 4))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, '01_Tutorial')
    os.makedirs(folder, exist_ok=True)
    draw_hand(folder)
    draw_bubble_tail(folder)
    draw_hint_pieces(folder)


if __name__ == '__main__':
    main()
