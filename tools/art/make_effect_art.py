#!/usr/bin/env python3
"""Draws the in-game effects' sprites in the game's soft, bright look:

- 03_MiniGame/EffectArt/: the sparkle star, the soft spark, the line beam,
  the soft ring and the flash disc, drawn white so that particles and images
  tint them (they glow with additive blending);
- 03_MiniGame/Effect/: the three glossy banners of a clear of 2, 3 and 4 or
  more lines (their words are texts of the score effect), in name order, for
  the score effect picks them by position.

    python3 tools/art/make_effect_art.py [assets/resources]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import clamp, hex_color, mix, over, sd_round_box, smoothstep  # noqa: E402
from make_ui_art import WHITE, fill, save  # noqa: E402


def sparkle_shader(s):
    """A four-pointed star with a round glowing heart."""
    c = s / 2

    def shade(x, y):
        px, py = abs(x - c) / c, abs(y - c) / c
        # Two thin diamonds crossed, softened, plus a round glow.
        arms = max(clamp(1 - (px * 6.0 + py)), clamp(1 - (py * 6.0 + px)))
        arms = arms ** 1.6
        r = math.hypot(px, py)
        core = clamp(1 - r * 2.2) ** 1.5
        halo = clamp(1 - r) ** 3 * 0.35
        return (1.0, 1.0, 1.0, clamp(arms + core + halo))
    return shade


def spark_shader(s):
    c = s / 2

    def shade(x, y):
        r = math.hypot(x - c, y - c) / c
        return (1.0, 1.0, 1.0, clamp(1 - r) ** 2.2)
    return shade


def beam_shader(w, h):
    """A horizontal beam: a bright core, soft edges across, fading ends."""
    cy = h / 2

    def shade(x, y):
        across = abs(y - cy) / cy
        along = abs(x - w / 2) / (w / 2)
        core = clamp(1 - across * 3.0) ** 1.5
        glow = clamp(1 - across) ** 2.2 * 0.55
        ends = 1 - smoothstep(0.7, 1.0, along)
        return (1.0, 1.0, 1.0, clamp(core + glow) * ends)
    return shade


def ring_shader(s):
    c = s / 2

    def shade(x, y):
        r = math.hypot(x - c, y - c) / c
        band = clamp(1 - abs(r - 0.78) / 0.16) ** 1.6
        inner = clamp(1 - r) ** 2 * 0.25
        return (1.0, 1.0, 1.0, clamp(band + inner))
    return shade


def banner_shader(w, h, top, bottom, rim):
    """A glossy rounded banner with a soft shadow, bright rim and shine."""
    cx, cy = w / 2, h / 2
    hx, hy = w / 2 - 6, h / 2 - 9
    radius = hy

    def shade(x, y):
        px, py = x - cx, y - cy
        out = (0.0, 0.0, 0.0, 0.0)
        ds = sd_round_box(px, py - 4, hx, hy, radius)
        out = over(out, (0.16, 0.08, 0.30, (1 - smoothstep(-3, 5, ds)) * 0.35))
        d = sd_round_box(px, py, hx, hy, radius)
        a = fill(d)
        if a <= 0:
            return out
        t = clamp((y - (cy - hy)) / (2 * hy))
        face = mix(top, bottom, t)
        edge = smoothstep(-5, -1, d)
        face = mix(face, rim, edge)
        gloss = fill(sd_round_box(px, py + hy * 0.42, hx - radius * 0.6, hy * 0.30, hy * 0.3), 4.0)
        face = mix(face, WHITE, gloss * 0.55)
        return over(out, face + (a,))
    return shade


BANNERS = (
    ('ScoreBanner_1', '#7FE3FF', '#2E9BFF', '#1D6FD6'),
    ('ScoreBanner_2', '#FF9EE0', '#B25CFF', '#7E33D9'),
    ('ScoreBanner_3', '#FFE98A', '#FF9A2E', '#E0601A'),
)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    art = os.path.join(root, '03_MiniGame', 'EffectArt')
    banners = os.path.join(root, '03_MiniGame', 'Effect')
    os.makedirs(art, exist_ok=True)
    os.makedirs(banners, exist_ok=True)
    save(art, 'Sparkle', (64, 64), sparkle_shader(64))
    save(art, 'Spark', (32, 32), spark_shader(32))
    save(art, 'Beam', (128, 32), beam_shader(128, 32))
    save(art, 'Ring', (80, 80), ring_shader(80))
    for name, top, bottom, rim in BANNERS:
        # Drawn a little under the size shown at 1080 x 1920: they are soft.
        save(banners, name, (256, 76),
             banner_shader(256, 76, hex_color(top), hex_color(bottom), hex_color(rim)))


if __name__ == '__main__':
    main()
