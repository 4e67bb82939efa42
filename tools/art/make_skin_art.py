#!/usr/bin/env python3
"""Draws the built-in block skins of the store, each with its own block look:

- 10001 "얼음": cut ice, a bright facet at the top left, frost sparkles and a
  white frozen rim;
- 10002 "마그마": dark cooled rock split by cracks that glow in the skin's
  colour, hot at the centre;
- 10003 "클래식": the flat, square-cornered bevel of old arcade blocks.

    python3 tools/art/make_skin_art.py [assets/resources]

Writes 03_Puzzle/Skin/<number>/{BlockColor,Target,Board/Board} with the same
sizes and numbering as the default set (tools/art/make_puzzle_art.py), and the
store's preview picture of each skin, Item/<item id>.png.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (BLOCK_PX, CELL_PITCH, clamp, draw_board, draw_targets,  # noqa: E402
                             hex_color, mix, over, render, round_box_normal, sd_round_box,
                             smoothstep, write_png, write_sprite_meta, block_shader)

WHITE = (1.0, 1.0, 1.0)

PALETTES = {
    10001: ['#7FD8F5', '#5CC2F2', '#6FA8F5', '#4D8DE8', '#7A86F0', '#A59BF5', '#5FD6D0'],
    10002: ['#FF5A3C', '#FF7A2E', '#FFB02E', '#FFD23F', '#FF4F6E', '#FF8F5C', '#F2C14E'],
    10003: ['#F23A3A', '#F59B1B', '#F5D418', '#36C24A', '#1EB8C9', '#2F5BEA', '#9B3DF0'],
}
BOARDS = {
    10001: ('#7FB8E6', '#1F4C7A'),
    10002: ('#6B2A26', '#241012'),
    10003: ('#5A5A70', '#1E1E2A'),
}
TARGET_BASE = {10001: '#EAF6FF', 10002: '#4A3B3B', 10003: '#E8E8E8'}
# The store item of each skin.
SKIN_ITEMS = {8008: 10001, 8014: 10002, 8020: 10003}


def fill(d, soft=1.0):
    return 1 - smoothstep(-soft, soft, d)


def hash01(ix, iy, seed):
    """A fixed pseudo-random number in 0..1 for a lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) / 0xFFFFFFFF


# ----------------------------------------------------------------- ice --
def ice_shader(base, highlighted):
    s = BLOCK_PX
    c = s / 2
    half = s / 2 - 7
    radius = s * 0.12
    if highlighted:
        base = mix(base, WHITE, 0.25)
    light = mix(base, WHITE, 0.62)
    deep = tuple(min(1.0, v * 0.86) for v in base)

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        if highlighted:
            dg = sd_round_box(px, py, half, half, radius)
            out = over(out, (0.85, 0.97, 1.0, (1 - smoothstep(0.0, 8.0, dg)) * 0.9))
        else:
            ds = sd_round_box(px, py - 4, half - 1, half - 1, radius)
            out = over(out, (0.05, 0.10, 0.22, (1 - smoothstep(-3, 5, ds)) * 0.35))
        d = sd_round_box(px, py, half, half, radius)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return out
        # Facets: a bright upper-left triangle, a deep lower-right one, and
        # a lighter diamond table in the middle.
        u, v = px / half, py / half
        col = mix(light, deep, clamp((u + v + 1.2) / 2.4))
        table = abs(u) + abs(v)
        if table < 0.62:
            col = mix(col, mix(base, WHITE, 0.22), 0.85)
        elif table < 0.68:
            col = mix(col, WHITE, 0.55)
        if abs(u - v) < 0.03 and table > 0.68:
            col = mix(col, WHITE, 0.35)
        # Frost specks.
        gx, gy = int(x // 9), int(y // 9)
        if hash01(gx, gy, 7) > 0.86:
            sx = gx * 9 + 4.5 + (hash01(gx, gy, 3) - 0.5) * 5
            sy = gy * 9 + 4.5 + (hash01(gx, gy, 5) - 0.5) * 5
            dd = math.hypot(x - sx, y - sy)
            col = mix(col, WHITE, clamp(1.6 - dd) * 0.8)
        # A four-point sparkle at the top left.
        sx, sy = px + half * 0.55, py + half * 0.55
        star = min(abs(sx) * 6 + abs(sy), abs(sy) * 6 + abs(sx))
        if star < 14:
            col = mix(col, WHITE, clamp(1 - star / 14) * 0.95)
        # The frozen white rim.
        inner = -d
        if inner < 5:
            col = mix(col, WHITE, clamp(1 - inner / 5) * 0.75)
        return over(out, col + (cover * 0.97,))

    return shade


# --------------------------------------------------------------- magma --
def crack_distance(x, y, seed):
    """Distance to the edges of a jittered cell pattern (the cracks)."""
    cell = 40.0
    gx, gy = x / cell, y / cell
    ix, iy = math.floor(gx), math.floor(gy)
    best, second = 9.0, 9.0
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            cx = ix + ox + 0.15 + 0.7 * hash01(ix + ox, iy + oy, seed)
            cy = iy + oy + 0.15 + 0.7 * hash01(ix + ox, iy + oy, seed + 11)
            dist = math.hypot(gx - cx, gy - cy)
            if dist < best:
                best, second = dist, best
            elif dist < second:
                second = dist
    return (second - best) * cell


def magma_shader(base, highlighted, seed):
    s = BLOCK_PX
    c = s / 2
    half = s / 2 - 7
    radius = s * 0.20
    rock_top, rock_bottom = (0.30, 0.22, 0.24), (0.13, 0.09, 0.11)
    hot = mix(base, (1.0, 0.95, 0.6), 0.55)

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        if highlighted:
            dg = sd_round_box(px, py, half, half, radius)
            out = over(out, (1.0, 0.75, 0.35, (1 - smoothstep(0.0, 9.0, dg)) * 0.95))
        else:
            ds = sd_round_box(px, py - 4, half - 1, half - 1, radius)
            out = over(out, (0.05, 0.02, 0.02, (1 - smoothstep(-3, 5, ds)) * 0.45))
        d = sd_round_box(px, py, half, half, radius)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return out
        t = clamp((py + half) / (2 * half))
        col = mix(rock_top, rock_bottom, t)
        # A rounded top light on the rock.
        nx, ny = round_box_normal(px, py, half, half, radius)
        inner = -d
        if inner < 10:
            lit = -(nx * -0.55 + ny * -0.83)
            col = mix(col, (0.55, 0.45, 0.45), clamp(lit) * (1 - inner / 10) * 0.6)
        # Glowing cracks, wider and hotter towards the middle.
        centre = 1 - clamp(math.hypot(px, py) / (half * 1.2))
        width = 2.2 + 3.5 * centre
        cd = crack_distance(x, y, seed)
        glow = clamp(1 - cd / (width * 3.2))
        col = mix(col, base, glow * glow * 0.85)
        core = clamp(1 - cd / width)
        col = mix(col, hot, core)
        if highlighted:
            col = mix(col, hot, 0.25)
        # Ember light from inside.
        col = mix(col, base, centre * 0.28)
        if inner < 2:
            col = mix(col, (0.08, 0.04, 0.05), clamp(1 - inner / 2) * 0.8)
        return over(out, col + (cover,))

    return shade


# ------------------------------------------------------------- classic --
def classic_shader(base, highlighted):
    s = BLOCK_PX
    c = s / 2
    half = s / 2 - 6
    bevel = s * 0.16
    if highlighted:
        base = mix(base, WHITE, 0.28)
    light = mix(base, WHITE, 0.45)
    dark = tuple(v * 0.62 for v in base)
    side = tuple(v * 0.82 for v in base)

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        if highlighted:
            dg = sd_round_box(px, py, half, half, 3)
            out = over(out, (1.0, 1.0, 0.85, (1 - smoothstep(0.0, 7.0, dg)) * 0.9))
        d = sd_round_box(px, py, half, half, 3)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return out
        ax, ay = half - abs(px), half - abs(py)
        if min(ax, ay) < bevel:
            # Which of the four bevels: the nearer edge decides.
            if ax < ay:
                col = light if px < 0 else side
            else:
                col = light if py < 0 else dark
        else:
            t = clamp((py + half) / (2 * half))
            col = mix(mix(base, WHITE, 0.08), base, t)
            # A small square shine on the face.
            if -half + bevel + 8 < px < -half + bevel + 26 and -half + bevel + 8 < py < -half + bevel + 18:
                col = mix(col, WHITE, 0.7)
        if min(ax, ay) < 2:
            col = mix(col, tuple(v * 0.4 for v in base), 0.8)
        return over(out, col + (cover,))

    return shade


def skin_shader(number, base, highlighted):
    if number == 10001:
        return ice_shader(base, highlighted)
    if number == 10002:
        return magma_shader(base, highlighted, seed=int(base[0] * 97 + base[1] * 31))
    return classic_shader(base, highlighted)


def draw_skin_blocks(folder, number):
    palette = [hex_color(h) for h in PALETTES[number]]
    target = hex_color(TARGET_BASE[number])
    for n in range(16):
        highlighted = n >= 8
        k = n - 8 if highlighted else n
        base = target if k == 0 else palette[k - 1]
        path = os.path.join(folder, 'BlockColor_%d.png' % n)
        write_png(path, BLOCK_PX, BLOCK_PX, render(BLOCK_PX, BLOCK_PX, skin_shader(number, base, highlighted)))
        write_sprite_meta(path, BLOCK_PX, CELL_PITCH)


# ------------------------------------------------------ store previews --
PREVIEW_PX = 256


def sample(rows, size, x, y):
    """Bilinear sample of a rendered picture (rows of RGBA bytes)."""
    x = min(max(x - 0.5, 0), size - 1.001)
    y = min(max(y - 0.5, 0), size - 1.001)
    ix, iy = int(x), int(y)
    fx, fy = x - ix, y - iy
    out = [0.0, 0.0, 0.0, 0.0]
    for dx, dy, w in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)), (0, 1, (1 - fx) * fy),
                      (1, 1, fx * fy)):
        row = rows[iy + dy]
        i = (ix + dx) * 4
        for k in range(4):
            out[k] += row[i + k] / 255 * w
    return tuple(out)


def preview(blocks, tile_top, tile_bottom):
    """A soft rounded tile with four blocks of the skin in an L and a dot."""
    s = PREVIEW_PX
    cell = 78
    layout = [(-1, -1, 0), (0, -1, 1), (-1, 0, 2), (0, 0, 3)]
    origin = s / 2 - cell

    def shade(x, y):
        px, py = x - s / 2, y - s / 2
        out = (0.0, 0.0, 0.0, 0.0)
        ds = sd_round_box(px, py - 5, s / 2 - 12, s / 2 - 12, 46)
        out = over(out, (0.1, 0.08, 0.25, (1 - smoothstep(-4, 8, ds)) * 0.35))
        d = sd_round_box(px, py, s / 2 - 12, s / 2 - 14, 44)
        a = fill(d)
        if a > 0:
            col = mix(tile_top, tile_bottom, clamp(y / s))
            if -d < 6:
                col = mix(col, WHITE, clamp(1 - (-d) / 6) * 0.6)
            out = over(out, col + (a,))
        for cx, cy, k in layout:
            bx = x - (origin + (cx + 1) * cell)
            by = y - (origin + (cy + 1) * cell)
            if 0 <= bx < cell and 0 <= by < cell:
                rows = blocks[k]
                out = over(out, sample(rows, BLOCK_PX, bx * BLOCK_PX / cell, by * BLOCK_PX / cell))
        return out

    return shade


PREVIEW_TILES = {
    8007: ('#F3EEFF', '#D9CFFF'),
    8008: ('#E8F7FF', '#BFE3FA'),
    8014: ('#FFE3D6', '#F2A98F'),
    8020: ('#F2F2F7', '#CFCFE0'),
}


def draw_previews(root):
    folder = os.path.join(root, 'Item')
    from make_puzzle_art import DEFAULT_PALETTE
    sources = {8007: [block_shader(hex_color(c), False) for c in DEFAULT_PALETTE[:4]]}
    for item, number in SKIN_ITEMS.items():
        palette = [hex_color(h) for h in PALETTES[number]]
        sources[item] = [skin_shader(number, palette[k], False) for k in (0, 2, 4, 6)]
    for item, shaders in sources.items():
        blocks = [render(BLOCK_PX, BLOCK_PX, sh) for sh in shaders]
        top, bottom = (hex_color(h) for h in PREVIEW_TILES[item])
        write_png(os.path.join(folder, '%d.png' % item), PREVIEW_PX, PREVIEW_PX,
                  render(PREVIEW_PX, PREVIEW_PX, preview(blocks, top, bottom)))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    only = set(sys.argv[2:])
    for number in PALETTES:
        if only and str(number) not in only:
            continue
        folder = os.path.join(root, '03_Puzzle', 'Skin', str(number))
        draw_skin_blocks(os.path.join(folder, 'BlockColor'), number)
        draw_targets(os.path.join(folder, 'Target'))
        rim, well = BOARDS[number]
        draw_board(os.path.join(folder, 'Board', 'Board.png'), hex_color(rim), hex_color(well))
    if not only or 'preview' in only:
        draw_previews(root)


if __name__ == '__main__':
    main()
