#!/usr/bin/env python3
"""Draws the pictures of the store and the ranking screen in the game's
glossy, soft look:

- the store's buy buttons 05_Store/UI/Btn_unOwn (price) and Btn_own (equip);
- the coupon pictures Item/<id>.png (8001..8004, 7777..7780), a ticket whose
  colour rises with the discount;
- the puzzle backgrounds of the store 03_Puzzle/Sprites/Background/Bg_<id>
  (summer, autumn, winter, volcano, space);
- the ranking cards 02_Home/Rank/Card_other, Card_me, Card_1..3, the medals
  Number_1..3, the rank change arrows Arrow_up/Arrow_down and the reward
  tiles 02_Home/RankReward_<item id>.

    python3 tools/art/make_store_art.py [assets/resources] [store|coupon|background|rank]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (BACKGROUND_PX, clamp, hex_color, mix, over, render,  # noqa: E402
                             sd_circle, sd_round_box, sd_star5, smoothstep, write_png)
from make_ui_art import (button_shader, coin_shader, fill, glossy_icon, save,  # noqa: E402
                         ticket_sdf, ticket_shader)

WHITE = (1.0, 1.0, 1.0)


def tinted(shader, top, bottom, height):
    """A white sprite's shader multiplied by a vertical gradient."""
    def shade(x, y):
        r, g, b, a = shader(x, y)
        t = mix(top, bottom, clamp(y / height))
        return (r * t[0], g * t[1], b * t[2], a)
    return shade


# ------------------------------------------------------------------ store --
def draw_store(root):
    folder = os.path.join(root, '05_Store', 'UI')
    border = [62, 58, 62, 58]
    save(folder, 'Btn_unOwn', (240, 128), tinted(button_shader(240, 128), hex_color('#8BE37A'),
                                                 hex_color('#3DBB5C'), 128), border)
    save(folder, 'Btn_own', (240, 128), tinted(button_shader(240, 128), hex_color('#B79CFF'),
                                               hex_color('#7B5CE6'), 128), border)


# ---------------------------------------------------------------- coupons --
COUPONS = {
    7777: ('#FFD3E0', '#FF8FB1'),
    8001: ('#C9F2D9', '#5CCB8A'),
    8002: ('#CDEBFF', '#5AA9F0'),
    8003: ('#E3D6FF', '#9A7CF2'),
    8004: ('#FFE7B8', '#FFB13D'),
    7778: ('#FFD6C2', '#FF7F50'),
    7779: ('#FFC7D6', '#F2557F'),
    7780: ('#FFE98A', '#F5B700'),
}


def percent_sdf(px, py):
    """A percent sign: two rings and a slanted bar."""
    a = abs(math.hypot(px + 0.1, py + 0.1) - 0.055) - 0.028
    b = abs(math.hypot(px - 0.1, py - 0.1) - 0.055) - 0.028
    c, s = math.cos(math.radians(50)), math.sin(math.radians(50))
    rx, ry = px * c - py * s, px * s + py * c
    bar = sd_round_box(rx, ry, 0.2, 0.025, 0.02)
    return min(a, b, bar)


def coupon_shader(size, light, deep):
    base = glossy_icon(size, ticket_sdf, light, deep, tuple(v * 0.7 for v in deep))
    c = size / 2

    def shade(x, y):
        out = base(x, y)
        px, py = (x - c) / size, (y - c) / size
        # The perforation and a white seal with the percent sign.
        if abs(px - 0.2) < 0.012 and (int((py + 1) * 40) % 2 == 0) and abs(py) < 0.22:
            out = over(out, (1.0, 1.0, 1.0, 0.85))
        seal = math.hypot(px + 0.1, py) - 0.17
        out = over(out, (1.0, 1.0, 1.0, fill(seal * size) * 0.95))
        mark = percent_sdf((px + 0.1) * 1.25, py * 1.25) / 1.25
        out = over(out, deep + (fill(mark * size),))
        # A small star at the stub.
        star = sd_star5(px - 0.31, py, 0.07, 0.45)
        return over(out, (1.0, 1.0, 1.0, fill(star * size) * 0.9))
    return shade


def draw_coupons(root):
    folder = os.path.join(root, 'Item')
    for item, (light, deep) in COUPONS.items():
        path = os.path.join(folder, '%d.png' % item)
        write_png(path, 256, 256, render(256, 256, coupon_shader(256, hex_color(light), hex_color(deep))))


# ------------------------------------------------------------ backgrounds --
def hash01(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) / 0xFFFFFFFF


def scattered(u, v, cells, seed):
    """The nearest of one jittered point per grid cell: (distance, cell hash)."""
    gx, gy = u * cells, v * cells
    ix, iy = math.floor(gx), math.floor(gy)
    best, pick = 9.0, 0.0
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            h = hash01(ix + ox, iy + oy, seed)
            cx = ix + ox + 0.2 + 0.6 * hash01(ix + ox, iy + oy, seed + 1)
            cy = iy + oy + 0.2 + 0.6 * hash01(ix + ox, iy + oy, seed + 2)
            d = math.hypot(gx - cx, gy - cy) / cells
            if d < best:
                best, pick = d, h
    return best, pick


def theme_shader(top, bottom, glow, motif, motif_colour, seed, cells):
    n = BACKGROUND_PX

    def shade(x, y):
        u, v = x / n, y / n
        col = mix(top, bottom, smoothstep(0.0, 1.0, v))
        # A soft glow high on the screen.
        g = math.hypot(u - 0.72, v - 0.18) / 0.55
        if g < 1:
            col = mix(col, glow, (1 - smoothstep(0.0, 1.0, g)) * 0.55)
        d, h = scattered(u, v, cells, seed)
        if h > 0.35:
            size = (0.010 + 0.016 * h) * (8.0 / cells)
            a = motif(u, v, d, size, h)
            if a > 0:
                col = mix(col, motif_colour, a)
        stripe = 0.5 + 0.5 * math.sin((u + v) * math.pi * 18)
        col = mix(col, WHITE, stripe * 0.02)
        return col + (1.0,)

    return shade


def dot_motif(soft):
    def motif(u, v, d, size, h):
        return (1 - smoothstep(size * (1 - soft), size, d)) * (0.25 + 0.45 * h)
    return motif


def star_motif(u, v, d, size, h):
    core = 1 - smoothstep(size * 0.2, size * 0.5, d)
    halo = (1 - smoothstep(0, size * 1.6, d)) * 0.35
    return clamp(core + halo) * (0.4 + 0.6 * h)


def flake_motif(u, v, d, size, h):
    ring = 1 - smoothstep(size * 0.5, size * 0.8, d)
    return ring * (0.35 + 0.5 * h)


BACKGROUNDS = {
    # item: top, bottom, glow, motif, motif colour, seed, grid cells
    8009: ('#7FD6FF', '#3FA3E8', '#FFF3A6', dot_motif(0.5), '#FFFFFF', 3, 9),      # summer sky
    8010: ('#FFC58A', '#E2704A', '#FFE7B0', dot_motif(0.3), '#FFE08A', 5, 8),      # autumn leaves
    8011: ('#D8ECFF', '#8BB3EA', '#FFFFFF', flake_motif, '#FFFFFF', 7, 10),        # winter snow
    8015: ('#6E2A3A', '#2A0F1C', '#FF9A4A', dot_motif(0.7), '#FF8A3D', 11, 9),     # volcano embers
    8021: ('#2B2F7A', '#0F1033', '#8A6CFF', star_motif, '#FFFFFF', 13, 12),        # space
}


def draw_backgrounds(root):
    folder = os.path.join(root, '03_Puzzle', 'Sprites', 'Background')
    for item, (top, bottom, glow, motif, colour, seed, cells) in BACKGROUNDS.items():
        shader = theme_shader(hex_color(top), hex_color(bottom), hex_color(glow), motif,
                              hex_color(colour), seed, cells)
        write_png(os.path.join(folder, 'Bg_%d.png' % item), BACKGROUND_PX, BACKGROUND_PX,
                  render(BACKGROUND_PX, BACKGROUND_PX, shader))


# ---------------------------------------------------------------- ranking --
CARDS = {
    'Card_other': ('#FFFFFF', '#F1EEFF', '#D9D2F5'),
    'Card_me': ('#FFF4D6', '#FFD98A', '#F2B33D'),
    'Card_1': ('#FFF3B0', '#FFC93C', '#E69A00'),
    'Card_2': ('#F4F6FB', '#C9D1E3', '#98A3BD'),
    'Card_3': ('#FFE2CC', '#F0A46E', '#C7713A'),
}


def card_shader(w, h, top, bottom, rim):
    radius = 44

    def shade(x, y):
        px, py = x - w / 2, y - h / 2
        hx, hy = w / 2 - 6, h / 2 - 8
        out = (0.0, 0.0, 0.0, 0.0)
        ds = sd_round_box(px, py - 4, hx, hy, radius)
        out = over(out, (0.10, 0.08, 0.22, (1 - smoothstep(-4, 6, ds)) * 0.28))
        d = sd_round_box(px, py - 2, hx, hy - 2, radius)
        a = fill(d)
        if a <= 0:
            return out
        face = mix(top, bottom, clamp((y - 6) / (h - 12)))
        inner = -d
        if inner < 7:
            face = mix(face, rim, clamp(1 - inner / 7) * 0.9)
        elif inner < 10:
            face = mix(face, WHITE, 0.5)
        return over(out, face + (a,))
    return shade


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def digit_sdf(digit, px, py):
    """Rounded stroke digits 1..3 in a box about 0.3 by 0.44."""
    r = 0.052
    if digit == 1:
        return min(segment(px, py, 0.02, -0.2, 0.02, 0.2, r), segment(px, py, -0.08, -0.11, 0.02, -0.2, r))
    if digit == 2:
        arc = abs(math.hypot(px, py + 0.08) - 0.12) - r
        arc = max(arc, -(py + 0.08) - 0.0 if px < -0.02 else arc) if py > -0.08 else arc
        if py > -0.06 and px < 0:
            arc = 9
        return min(arc, segment(px, py, 0.09, -0.02, -0.12, 0.2, r), segment(px, py, -0.12, 0.2, 0.13, 0.2, r))
    upper = abs(math.hypot(px, py + 0.1) - 0.1) - r
    lower = abs(math.hypot(px, py - 0.1) - 0.105) - r
    if px < -0.03:
        upper = max(upper, -(py + 0.16)) if py > -0.14 else upper
        lower = max(lower, py - 0.16) if py < 0.14 else lower
        if -0.14 < py < 0.14:
            upper = lower = 9
    return min(upper, lower)


MEDALS = {1: ('#FFE680', '#F5B700', '#B87E00'), 2: ('#F2F5FA', '#B8C2D6', '#7C879E'),
          3: ('#FFD1A8', '#E58A4A', '#A35420')}


def medal_shader(s, number):
    light, deep, edge = (hex_color(h) for h in MEDALS[number])
    ribbon_l, ribbon_r = hex_color('#FF6F8E'), hex_color('#6F8BFF')
    c = s / 2

    def shade(x, y):
        px, py = (x - c) / s, (y - c) / s
        out = (0.0, 0.0, 0.0, 0.0)
        # Two ribbon tails behind the medal.
        for side, colour in ((-1, ribbon_l), (1, ribbon_r)):
            t = sd_round_box(px - side * 0.13, py - 0.28, 0.08, 0.16, 0.02)
            cut = -(py - 0.42 + abs(px - side * 0.13) * 0.6)
            out = over(out, colour + (fill(max(t, -cut) * s),))
        body = math.hypot(px, py + 0.04) - 0.36
        out = over(out, (0.1, 0.05, 0.15, (1 - smoothstep(-2, 5, (body - 0.01) * s)) * 0.35))
        a = fill(body * s)
        if a > 0:
            face = mix(light, deep, clamp(py + 0.5))
            inner = -body * s
            if inner < s * 0.06:
                face = mix(face, edge, 0.8)
            elif inner < s * 0.075:
                face = mix(face, WHITE, 0.6)
            gloss = fill((math.hypot(px * 1.0, (py + 0.2) * 1.8) - 0.2) * s, 4) * 0.4
            face = mix(face, WHITE, gloss)
            out = over(out, face + (a,))
        mark = digit_sdf(number, px, (py + 0.04))
        return over(out, (1.0, 1.0, 1.0, fill(mark * s)))
    return shade


def arrow_shader(s, up, colour):
    """A rank change arrow: a triangular head and a short stem."""
    c = s / 2

    def shade(x, y):
        px, py = (x - c) / s, (y - c) / s
        if not up:
            py = -py
        head = max(abs(px) * 0.9 - (py + 0.40) * 0.75, py + 0.02)
        stem = sd_round_box(px, py - 0.14, 0.11, 0.2, 0.04)
        d = min(head, stem) * s
        out = over((0.0, 0.0, 0.0, 0.0), (0.1, 0.05, 0.15, (1 - smoothstep(-2, 4, d - 2)) * 0.25))
        return over(out, mix(colour, WHITE, clamp(-py * 0.6)) + (fill(d),))
    return shade


def draw_rank(root):
    folder = os.path.join(root, '02_Home', 'Rank')
    for name, colours in CARDS.items():
        top, bottom, rim = (hex_color(h) for h in colours)
        save(folder, name, (180, 180), card_shader(180, 180, top, bottom, rim), [64, 64, 64, 64])
    for number in (1, 2, 3):
        save(folder, 'Number_%d' % number, (160, 160), medal_shader(160, number))
    save(folder, 'Arrow_up', (64, 64), arrow_shader(64, True, hex_color('#E24545')))
    save(folder, 'Arrow_down', (64, 64), arrow_shader(64, False, hex_color('#296CD5')))
    rewards = os.path.join(root, '02_Home')
    save(rewards, 'RankReward_4', (128, 128), coin_shader(128))
    save(rewards, 'RankReward_603', (128, 128), ticket_shader(128))
    for item in (7778, 7779, 7780):
        light, deep = COUPONS[item]
        save(rewards, 'RankReward_%d' % item, (128, 128),
             coupon_shader(128, hex_color(light), hex_color(deep)))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    only = set(sys.argv[2:])
    for name, draw in (('store', draw_store), ('coupon', draw_coupons), ('rank', draw_rank),
                       ('background', draw_backgrounds)):
        if not only or name in only:
            draw(root)


if __name__ == '__main__':
    main()
