#!/usr/bin/env python3
"""Draws the screens' common sprites in the game's glossy, soft look: the
popup panel, the glossy button, the round close button, the title ribbon, the
toast pill, the busy ring, the soft shadow and the counter icons (heart, coin,
key, rank ticket). Panels and buttons are drawn white so that an image's
colour tints them; icons carry their own colours.

    python3 tools/art/make_ui_art.py [assets/resources]

Writes 00_Common/UI/*.png with their nine-slice borders in .sprite.json.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (clamp, hex_color, mix, over, render, sd_circle,  # noqa: E402
                             sd_heart, sd_round_box, smoothstep, write_png)

WHITE = (1.0, 1.0, 1.0)


def write_meta(path, border=None):
    meta = {'pixelsPerUnit': 100}  # one sprite pixel per canvas unit when sliced
    if border:
        meta['border'] = border  # left, bottom, right, top in pixels
    with open(path + '.sprite.json', 'w') as f:
        json.dump(meta, f)
        f.write('\n')


def save(folder, name, size, shade, border=None):
    path = os.path.join(folder, name + '.png')
    write_png(path, size[0], size[1], render(size[0], size[1], shade))
    write_meta(path, border)


def fill(d, soft=1.2):
    """Coverage of a signed distance, anti-aliased over about a pixel."""
    return 1 - smoothstep(-soft, soft, d)


# ------------------------------------------------------------- panel parts --
def panel_shader(w, h, radius):
    cx, cy = w / 2, h / 2
    hx, hy = w / 2 - 6, h / 2 - 8

    def shade(x, y):
        px, py = x - cx, y - cy
        out = (0.0, 0.0, 0.0, 0.0)
        # A soft shadow under the panel.
        ds = sd_round_box(px, py - 4, hx, hy, radius)
        out = over(out, (0.10, 0.08, 0.22, (1 - smoothstep(-4, 6, ds)) * 0.30))
        d = sd_round_box(px, py - 2, hx, hy - 2, radius)
        a = fill(d)
        if a <= 0:
            return out
        # White face, a faint warm gradient downwards, a bright rim inside.
        t = clamp((y - (cy - hy)) / (2 * hy))
        face = mix((1.0, 1.0, 1.0), (0.93, 0.93, 0.96), t)
        rim = smoothstep(-7, -2, d) * (1 - smoothstep(-2, 0, d))
        face = mix(face, (0.80, 0.80, 0.88), rim * 0.8)
        return over(out, face + (a,))
    return shade


def button_shader(w, h):
    """A glossy pill, white so that the image colour tints it."""
    cx, cy = w / 2, h / 2
    hx, hy = w / 2 - 4, h / 2 - 8
    r = hy

    def shade(x, y):
        px, py = x - cx, y - cy
        out = (0.0, 0.0, 0.0, 0.0)
        # Darker base below gives the button its thickness.
        db = sd_round_box(px, py - 6, hx, hy, r)
        out = over(out, (0.62, 0.62, 0.68, fill(db)))
        d = sd_round_box(px, py - 1, hx, hy - 1, r)
        a = fill(d)
        if a <= 0:
            return out
        t = clamp((y - (cy - hy)) / (2 * hy))
        face = mix((1.0, 1.0, 1.0), (0.84, 0.84, 0.88), t)
        # The gloss: a bright band over the upper half, fading at its edge.
        dg = sd_round_box(px, py + hy * 0.42, hx - r * 0.45, hy * 0.30, hy * 0.30)
        gloss = fill(dg, 3.0) * 0.65
        face = mix(face, WHITE, gloss)
        rim = smoothstep(-4, -1, d)
        face = mix(face, (0.70, 0.70, 0.76), rim * 0.5)
        return over(out, face + (a,))
    return shade


def close_shader(s):
    c = s / 2
    r = s / 2 - 6
    red, deep = hex_color('#FF6F7D'), hex_color('#D9435A')

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        out = over(out, (deep[0] * 0.8, deep[1] * 0.8, deep[2] * 0.8, fill(sd_circle(px, py, 0, 4, r))))
        d = sd_circle(px, py, 0, 0, r - 2)
        a = fill(d)
        if a <= 0:
            return out
        face = mix(red, deep, clamp((py + r) / (2 * r)))
        gloss = fill(sd_circle(px, py, 0, -r * 0.45, r * 0.55), 4.0) * 0.45
        face = mix(face, WHITE, gloss)
        ring = smoothstep(-6, -2, d)
        face = mix(face, WHITE, ring * 0.9)
        out = over(out, face + (a,))
        # The cross: two rounded bars.
        k = math.sqrt(0.5)
        u, v = (px + py) * k, (px - py) * k
        arm = r * 0.42
        dx = min(sd_round_box(u, v, arm, 7, 7), sd_round_box(v, u, arm, 7, 7))
        return over(out, (1.0, 1.0, 1.0, fill(dx)))
    return shade


def ribbon_shader(w, h):
    cx, cy = w / 2, h / 2
    hx, hy = w / 2 - 4, h / 2 - 6

    def shade(x, y):
        px, py = x - cx, y - cy
        d = sd_round_box(px, py, hx, hy, 28)
        a = fill(d)
        if a <= 0:
            return (0.0, 0.0, 0.0, 0.0)
        t = clamp((y - (cy - hy)) / (2 * hy))
        face = mix(WHITE, (0.86, 0.86, 0.90), t)
        gloss = fill(sd_round_box(px, py + hy * 0.45, hx - 20, hy * 0.28, 12), 3.0) * 0.5
        return mix(face, WHITE, gloss) + (a,)
    return shade


def pill_shader(w, h):
    cx, cy = w / 2, h / 2

    def shade(x, y):
        d = sd_round_box(x - cx, y - cy, w / 2 - 2, h / 2 - 2, h / 2 - 2)
        return (1.0, 1.0, 1.0, fill(d))
    return shade


def shadow_shader(s, radius):
    c = s / 2

    def shade(x, y):
        d = sd_round_box(x - c, y - c, c - 24, c - 24, radius)
        return (0.0, 0.0, 0.0, (1 - smoothstep(-20, 22, d)) * 0.55)
    return shade


def ring_shader(s):
    """A busy ring of twelve dots fading round, turned by the screen."""
    c = s / 2
    r = s / 2 - 16

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        for i in range(12):
            ang = i / 12 * 2 * math.pi
            dx, dy = math.sin(ang) * r, -math.cos(ang) * r
            a = fill(sd_circle(px, py, dx, dy, 6 + 6 * (1 - i / 12)))
            out = over(out, (1.0, 1.0, 1.0, a * (0.25 + 0.75 * (1 - i / 12))))
        return out
    return shade


def switch_shader(w, h, on):
    """A switch track with its knob baked in: green with the knob right when
    on, grey with the knob left when off."""
    cx, cy = w / 2, h / 2
    hx, hy = w / 2 - 3, h / 2 - 5
    top, bottom = (hex_color('#8BE37A'), hex_color('#3DBB5C')) if on else \
        (hex_color('#E4E2EE'), hex_color('#B9B5CC'))
    kx = cx + (hx - hy) if on else cx - (hx - hy)

    def shade(x, y):
        px, py = x - cx, y - cy
        out = (0.0, 0.0, 0.0, 0.0)
        d = sd_round_box(px, py, hx, hy, hy)
        a = fill(d)
        if a > 0:
            face = mix(top, bottom, clamp((y - (cy - hy)) / (2 * hy)))
            face = mix(face, tuple(v * 0.8 for v in bottom), smoothstep(-4, -1, d) * 0.6)
            out = over(out, face + (a,))
        out = over(out, (0.1, 0.1, 0.2, fill(sd_circle(x, y, kx, cy + 3, hy - 6), 3.0) * 0.3))
        dk = sd_circle(x, y, kx, cy, hy - 7)
        knob = mix(WHITE, (0.90, 0.90, 0.95), clamp((y - (cy - hy)) / (2 * hy)))
        return over(out, knob + (fill(dk),))
    return shade


def glow_shader(s):
    c = s / 2

    def shade(x, y):
        d = math.hypot(x - c, y - c) / c
        a = clamp(1 - d) ** 2
        return (1.0, 1.0, 1.0, a)
    return shade


# ------------------------------------------------------------------- icons --
def glossy_icon(s, sdf, top, bottom, outline):
    c = s / 2

    def shade(x, y):
        px, py = (x - c) / s, (y - c) / s
        out = (0.0, 0.0, 0.0, 0.0)
        ds = sdf(px, py - 0.03) * s
        out = over(out, (0.1, 0.05, 0.15, (1 - smoothstep(-2, 4, ds)) * 0.35))
        d = sdf(px, py) * s
        a = fill(d)
        if a <= 0:
            return out
        face = mix(top, bottom, clamp(py + 0.5))
        gloss = fill(sdf(px * 1.25, py * 1.25 + 0.12) * s, 3.0) * 0.45
        face = mix(face, WHITE, gloss * clamp(0.5 - py))
        edge = smoothstep(-s * 0.05, -1, d)
        face = mix(face, outline, edge)
        return over(out, face + (a,))
    return shade


def heart_sdf(px, py):
    return sd_heart(px / 0.82, py / 0.82 - 0.02) * 0.82 * 0.5


def coin_sdf(px, py):
    return math.hypot(px, py) - 0.42


def coin_shader(s):
    base = glossy_icon(s, coin_sdf, hex_color('#FFE27A'), hex_color('#F5A623'), hex_color('#C97A12'))
    c = s / 2

    def shade(x, y):
        out = base(x, y)
        px, py = (x - c) / s, (y - c) / s
        inner = abs(math.hypot(px, py) - 0.29) - 0.025
        out = over(out, (0.86, 0.55, 0.10, fill(inner * s) * 0.7))
        star = sd_round_box(px, py, 0.05, 0.16, 0.04) * s  # a raised bar, the coin's mark
        return over(out, (1.0, 0.96, 0.75, fill(star)))
    return shade


def key_sdf(px, py):
    bow = abs(math.hypot(px + 0.16, py + 0.0) - 0.17) - 0.07
    shaft = sd_round_box(px - 0.16, py, 0.22, 0.055, 0.05)
    tooth1 = sd_round_box(px - 0.26, py + 0.10, 0.045, 0.08, 0.02)
    tooth2 = sd_round_box(px - 0.12, py + 0.09, 0.035, 0.065, 0.02)
    return min(bow, shaft, tooth1, tooth2)


def ticket_sdf(px, py):
    body = sd_round_box(px, py, 0.42, 0.27, 0.06)
    notch = min(math.hypot(px - 0.42, py) - 0.09, math.hypot(px + 0.42, py) - 0.09)
    return max(body, -notch)


def ticket_shader(s):
    base = glossy_icon(s, ticket_sdf, hex_color('#8FD3FF'), hex_color('#4A8CF7'), hex_color('#2F62C9'))
    c = s / 2

    def shade(x, y):
        out = base(x, y)
        px, py = (x - c) / s, (y - c) / s
        dash = sd_round_box(px - 0.16, py, 0.012, 0.2, 0.01) * s
        out = over(out, (1.0, 1.0, 1.0, fill(dash) * 0.75))
        crown = sd_round_box(px + 0.08, py, 0.13, 0.09, 0.03) * s
        return over(out, (1.0, 0.92, 0.45, fill(crown)))
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, '00_Common', 'UI')
    save(folder, 'Panel', (160, 160), panel_shader(160, 160, 52), [60, 60, 60, 60])
    save(folder, 'Button', (240, 128), button_shader(240, 128), [62, 58, 62, 58])
    save(folder, 'Ribbon', (200, 110), ribbon_shader(200, 110), [50, 50, 50, 50])
    save(folder, 'Pill', (96, 64), pill_shader(96, 64), [31, 31, 31, 31])
    save(folder, 'Shadow', (160, 160), shadow_shader(160, 40), [70, 70, 70, 70])
    save(folder, 'Close', (128, 128), close_shader(128))
    save(folder, 'BusyRing', (160, 160), ring_shader(160))
    save(folder, 'Glow', (128, 128), glow_shader(128))
    save(folder, 'SwitchOn', (172, 88), switch_shader(172, 88, True))
    save(folder, 'SwitchOff', (172, 88), switch_shader(172, 88, False))
    icons = os.path.join(root, '00_Common', 'Icon')
    save(icons, 'Heart', (128, 128), glossy_icon(128, heart_sdf, hex_color('#FF8A9B'),
                                                 hex_color('#F0435E'), hex_color('#B8243F')))
    save(icons, 'Coin', (128, 128), coin_shader(128))
    save(icons, 'Key', (128, 128), glossy_icon(128, key_sdf, hex_color('#FFE27A'),
                                               hex_color('#F2A93B'), hex_color('#B8741C')))
    save(icons, 'RankTicket', (128, 128), ticket_shader(128))


if __name__ == '__main__':
    main()
