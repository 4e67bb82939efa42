#!/usr/bin/env python3
"""Draws the in-game screen's pictures in the game's glossy, soft look: the
mascot Pimmo shocked at a game over, the shock burst and the exclamation mark
beside it, Pimmo's three faces of a ranking game's end (0 down, 1 pleased,
2 a new best) and the clear burst.

    python3 tools/art/make_ingame_art.py [assets/resources]

Writes 03_Puzzle/UI/*.png with their .sprite.json.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import clamp, hex_color, mix, over, sd_round_box, sd_star5, smoothstep  # noqa: E402
from make_ui_art import fill, save  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
INK = hex_color('#2E2260')
BODY_TOP = hex_color('#C9B8FF')
BODY_BOTTOM = hex_color('#8E6CF0')
BODY_RIM = hex_color('#6A4BD0')
CHEEK = hex_color('#FF8FB1')


def ellipse(px, py, rx, ry):
    """Approximate signed distance to an axis-aligned ellipse, in pixels."""
    k = math.hypot(px / rx, py / ry)
    return (k - 1) * min(rx, ry)


# ------------------------------------------------------------------ Pimmo --
def pimmo_body(px, py, s):
    """A soft blob: a round body a little wider at the bottom, two nubs of ears."""
    body = ellipse(px, py - 0.04 * s, 0.40 * s, 0.36 * s)
    ear_l = ellipse(px + 0.22 * s, py + 0.32 * s, 0.09 * s, 0.08 * s)
    ear_r = ellipse(px - 0.22 * s, py + 0.32 * s, 0.09 * s, 0.08 * s)
    return min(body, ear_l, ear_r)


def pimmo_shader(s, face):
    """Pimmo with `face(px, py, pixel) -> pixel` drawn over the glossy body."""
    c = s / 2

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        # Soft ground shadow.
        shadow = ellipse(px, py - 0.40 * s, 0.30 * s, 0.05 * s)
        out = over(out, (0.12, 0.08, 0.25, (1 - smoothstep(-6, 8, shadow)) * 0.30))
        d = pimmo_body(px, py, s)
        a = fill(d)
        if a <= 0:
            return out
        t = clamp((py + 0.40 * s) / (0.80 * s))
        colour = mix(BODY_TOP, BODY_BOTTOM, t)
        # A glossy highlight at the top left and a darker rim.
        gloss = fill(ellipse(px + 0.13 * s, py + 0.20 * s, 0.14 * s, 0.08 * s), 6) * 0.55
        colour = mix(colour, WHITE, gloss)
        colour = mix(colour, BODY_RIM, smoothstep(-0.03 * s, 0, d))
        pixel = over(out, colour + (a,))
        return face(px / s, py / s, pixel, s)
    return shade


def disc(px, py, cx, cy, r, s):
    return fill((math.hypot(px - cx, py - cy) - r) * s)


def shocked_face(px, py, pixel, s):
    # Wide white eyes with tiny pupils, raised brows, an open mouth, a sweat drop.
    for ex in (-0.13, 0.13):
        pixel = over(pixel, WHITE + (disc(px, py, ex, -0.04, 0.085, s),))
        pixel = over(pixel, INK + (disc(px, py, ex, -0.03, 0.030, s),))
        brow = sd_round_box((px - ex) * s, (py + 0.17 + (px - ex) * (0.4 if ex < 0 else -0.4)) * s,
                            0.06 * s, 0.012 * s, 0.012 * s)
        pixel = over(pixel, INK + (fill(brow),))
    mouth = ellipse(px * s, (py - 0.14) * s, 0.055 * s, 0.075 * s)
    pixel = over(pixel, hex_color('#4A1F3F') + (fill(mouth),))
    tongue = ellipse(px * s, (py - 0.18) * s, 0.035 * s, 0.025 * s)
    pixel = over(pixel, hex_color('#FF7A9C') + (fill(tongue) * fill(mouth),))
    for ex in (-0.24, 0.24):
        pixel = over(pixel, CHEEK + (disc(px, py, ex, 0.08, 0.045, s) * 0.5,))
    drop = min(ellipse((px - 0.30) * s, (py + 0.06) * s, 0.035 * s, 0.05 * s),
               sd_round_box((px - 0.30) * s, (py + 0.11) * s, 0.004 * s, 0.02 * s, 0.004 * s))
    pixel = over(pixel, hex_color('#8FE0FF') + (fill(drop) * 0.95,))
    pixel = over(pixel, WHITE + (disc(px, py, 0.292, -0.07, 0.010, s) * 0.9,))
    return pixel


def arc_mouth(px, py, s, radius, centre_y, down):
    ring = abs(math.hypot(px, py - centre_y) - radius) - 0.014
    side = smoothstep(centre_y - 0.01, centre_y + 0.02, py) if not down else \
        smoothstep(centre_y + 0.01, centre_y - 0.02, py)
    return fill(ring * s) * side


def sad_face(px, py, pixel, s):
    for ex in (-0.13, 0.13):
        lid = abs(math.hypot(px - ex, py + 0.06) - 0.05) - 0.013
        pixel = over(pixel, INK + (fill(lid * s) * smoothstep(-0.05, -0.02, py + 0.06 - 0.0),))
    pixel = over(pixel, INK + (arc_mouth(px, py, s, 0.07, 0.20, True),))
    tear = ellipse((px + 0.17) * s, (py - 0.04) * s, 0.022 * s, 0.035 * s)
    pixel = over(pixel, hex_color('#8FE0FF') + (fill(tear),))
    return pixel


def smile_face(px, py, pixel, s):
    for ex in (-0.13, 0.13):
        pixel = over(pixel, INK + (disc(px, py, ex, -0.04, 0.040, s),))
        pixel = over(pixel, WHITE + (disc(px, py, ex - 0.014, -0.056, 0.013, s),))
    pixel = over(pixel, INK + (arc_mouth(px, py, s, 0.07, 0.06, False),))
    for ex in (-0.24, 0.24):
        pixel = over(pixel, CHEEK + (disc(px, py, ex, 0.06, 0.045, s) * 0.6,))
    return pixel


def star_face(px, py, pixel, s):
    for ex in (-0.13, 0.13):
        star = sd_star5((px - ex) * s, (py + 0.04) * s, 0.075 * s, 0.45)
        pixel = over(pixel, hex_color('#FFD23F') + (fill(star),))
        pixel = over(pixel, hex_color('#FF9F1C') + (fill(abs(star) - 1.5) * 0.8,))
    mouth = max(ellipse(px * s, (py - 0.10) * s, 0.10 * s, 0.09 * s), -(py - 0.10) * s)
    pixel = over(pixel, hex_color('#4A1F3F') + (fill(mouth),))
    for ex in (-0.25, 0.25):
        pixel = over(pixel, CHEEK + (disc(px, py, ex, 0.06, 0.045, s) * 0.7,))
    return pixel


# ---------------------------------------------------------------- effects --
def shock_shader(s):
    """Three bold tapered strokes fanning upwards, the comic sign of a start."""
    cx, cy = s / 2, s * 0.92

    def shade(x, y):
        px, py = x - cx, y - cy
        out = (0.0, 0.0, 0.0, 0.0)
        for angle in (-38, 0, 38):
            a = math.radians(angle - 90)
            ux, uy = math.cos(a), math.sin(a)
            along = px * ux + py * uy
            across = -px * uy + py * ux
            t = clamp((along - 0.28 * s) / (0.44 * s))
            d = max(abs(across) - (0.022 + 0.04 * t) * s, abs(along - 0.50 * s) - 0.22 * s)
            out = over(out, (0.45, 0.12, 0.2, (1 - smoothstep(-3, 6, d - 5)) * 0.8))
            face = mix(hex_color('#FF8A3D'), hex_color('#FFE36B'), t)
            out = over(out, face + (fill(d),))
        return out
    return shade


def exclaim_shader(w, h):
    cx = w / 2

    def shade(x, y):
        px = x - cx
        bar = sd_round_box(px, y - 0.36 * h, 0.16 * w * (1 - 0.35 * y / h), 0.28 * h, 0.14 * w)
        dot = math.hypot(px, y - 0.85 * h) - 0.16 * w
        d = min(bar, dot)
        out = (0.0, 0.0, 0.0, 0.0)
        out = over(out, (0.5, 0.08, 0.1, (1 - smoothstep(-4, 8, d - 6)) * 0.9))
        face = mix(hex_color('#FF7A7A'), hex_color('#E8294A'), clamp(y / h))
        gloss = fill(sd_round_box(px + 0.05 * w, y - 0.25 * h, 0.04 * w, 0.14 * h, 0.04 * w), 3) * 0.6
        return over(out, mix(face, WHITE, gloss) + (fill(d),))
    return shade


def burst_shader(s):
    """Soft golden rays with a star at the centre, behind a clear."""
    c = s / 2

    def shade(x, y):
        px, py = x - c, y - c
        r = math.hypot(px, py) / c
        ang = math.atan2(py, px)
        rays = (0.5 + 0.5 * math.cos(ang * 12)) ** 3 * clamp(1 - r) ** 1.5
        glow = clamp(1 - r) ** 2
        out = (1.0, 0.92, 0.55, clamp(rays * 0.7 + glow * 0.6))
        star = sd_star5(px, py + 0.02 * s, 0.16 * s, 0.5)
        out = over(out, mix(hex_color('#FFF4B0'), hex_color('#FFB938'), clamp((py + 0.16 * s) / (0.32 * s)))
                   + (fill(star),))
        return out
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, '03_Puzzle', 'UI')
    os.makedirs(folder, exist_ok=True)
    save(folder, 'PimmoShock', (360, 360), pimmo_shader(360, shocked_face))
    for number, face in ((0, sad_face), (1, smile_face), (2, star_face)):
        save(folder, 'RankEndChar_%d' % number, (300, 300), pimmo_shader(300, face))
    save(folder, 'ShockEffect', (200, 200), shock_shader(200))
    save(folder, 'Exclaim', (90, 180), exclaim_shader(90, 180))
    save(folder, 'ClearBurst', (300, 300), burst_shader(300))


if __name__ == '__main__':
    main()
