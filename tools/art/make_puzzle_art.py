#!/usr/bin/env python3
"""Draws the puzzle's sprites: the block colours with their highlighted forms,
the target icons, the board frame and the puzzle background, for the default
look and the three built-in skins. Only the standard library is used, so the
output is reproducible on any machine; the PNGs are committed.

    python3 tools/art/make_puzzle_art.py [assets/resources]

Shapes are drawn from signed distance functions, which gives anti-aliased
edges, bevels and soft shadows without supersampling.
"""

import json
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------- geometry --
# Board cells are 5.6 units apart inside "Map"; the frame "MapSquare" is scaled
# 4.6 times the board, so its sprite must span the 8 cells plus a rim.
CELL_PITCH = 5.6
FRAME_SPAN = 8 * CELL_PITCH + 2.8          # in board units: cells and the rim
BLOCK_PX = 144                             # crisp at ~135 px per cell on phones
ICON_PX = 128
FRAME_PX = 1064
BACKGROUND_PX = 1024

# Target icons are drawn at twice the cell's scale, filling about 3/4 of it.
ICON_WORLD = CELL_PITCH * 0.74 / 2


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def hex_color(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def sd_round_box(px, py, hx, hy, r):
    qx = abs(px) - hx + r
    qy = abs(py) - hy + r
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r


def round_box_normal(px, py, hx, hy, r):
    """Outward normal of a rounded box at a point near its rim."""
    cx = px - clamp(px, -(hx - r), hx - r)
    cy = py - clamp(py, -(hy - r), hy - r)
    n = math.hypot(cx, cy)
    if n < 1e-6:
        return 0.0, 0.0
    return cx / n, cy / n


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_star5(px, py, r, rf):
    # Regular five-pointed star, point up (y grows downwards in images).
    py = -py
    k1x, k1y = 0.809016994375, -0.587785252292
    k2x, k2y = -k1x, k1y
    px = abs(px)
    d = 2 * max(k1x * px + k1y * py, 0.0)
    px -= d * k1x
    py -= d * k1y
    d = 2 * max(k2x * px + k2y * py, 0.0)
    px -= d * k2x
    py -= d * k2y
    px = abs(px)
    py -= r
    bax, bay = rf * -k1y - 0, rf * k1x - 1
    h = clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0, r)
    dx, dy = px - bax * h, py - bay * h
    s = 1 if (py * bax - px * bay) > 0 else -1
    return math.hypot(dx, dy) * s


def sd_heart(px, py):
    # Unit heart, point down; input in units of its size.
    py = -py + 0.55
    px = abs(px)
    if py + px > 1.0:
        return math.sqrt((px - 0.25) ** 2 + (py - 0.75) ** 2) - math.sqrt(2) / 4
    a = (px) ** 2 + (py - 1.0) ** 2
    t = max(px + py, 0.0) * 0.5
    b = (px - t) ** 2 + (py - t) ** 2
    return math.sqrt(min(a, b)) * (1 if px - py > 0 else -1)


def sd_rhombus(px, py, bx, by):
    px, py = abs(px), abs(py)
    ndot = bx * (bx - 2 * px) - by * (by - 2 * py)
    h = clamp(ndot / (bx * bx + by * by), -1.0, 1.0)
    dx, dy = px - 0.5 * bx * (1 - h), py - 0.5 * by * (1 + h)
    s = 1 if px * by + py * bx - bx * by > 0 else -1
    return math.hypot(dx, dy) * s


# ---------------------------------------------------------------- png file --
def write_png(path, width, height, rows):
    """rows: list of bytearrays of RGBA, top row first."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


def write_sprite_meta(path, pixels, world_units):
    with open(path + '.sprite.json', 'w') as f:
        json.dump({'pixelsPerUnit': round(pixels / world_units, 4)}, f)
        f.write('\n')


def render(size_x, size_y, shade):
    """shade(x, y) -> (r, g, b, a) in 0..1 with straight alpha."""
    rows = []
    for y in range(size_y):
        row = bytearray(size_x * 4)
        for x in range(size_x):
            r, g, b, a = shade(x + 0.5, y + 0.5)
            i = x * 4
            row[i] = int(clamp(r) * 255 + 0.5)
            row[i + 1] = int(clamp(g) * 255 + 0.5)
            row[i + 2] = int(clamp(b) * 255 + 0.5)
            row[i + 3] = int(clamp(a) * 255 + 0.5)
        rows.append(row)
    return rows


def over(dst, src):
    """Straight-alpha 'over' of two (r, g, b, a)."""
    sa = src[3]
    da = dst[3] * (1 - sa)
    a = sa + da
    if a <= 1e-6:
        return (0.0, 0.0, 0.0, 0.0)
    return (
        (src[0] * sa + dst[0] * da) / a,
        (src[1] * sa + dst[1] * da) / a,
        (src[2] * sa + dst[2] * da) / a,
        a,
    )


# ------------------------------------------------------------------ blocks --
WHITE = (1.0, 1.0, 1.0)


def block_shader(base, highlighted):
    s = BLOCK_PX
    c = s / 2
    half = s / 2 - 7
    radius = s * 0.17
    bevel = s * 0.085
    light_x, light_y = -0.55, -0.83  # from the top left
    if highlighted:
        base = mix(base, WHITE, 0.20)
    top = mix(base, WHITE, 0.16)
    bottom = tuple(v * 0.80 for v in base)
    rim_dark = tuple(v * 0.55 for v in base)

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        if highlighted:
            dg = sd_round_box(px, py, half, half, radius)
            glow = (1 - smoothstep(0.0, 7.0, dg)) * 0.9
            out = over(out, (1.0, 0.98, 0.85, glow))
        else:
            ds = sd_round_box(px, py - 4.0, half - 1, half - 1, radius)
            soft = (1 - smoothstep(-3.0, 5.0, ds)) * 0.38
            out = over(out, (0.05, 0.04, 0.12, soft))
        d = sd_round_box(px, py, half, half, radius)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return out
        t = clamp((py + half) / (2 * half))
        col = mix(top, bottom, t)
        inner = -d
        if inner < bevel:
            nx, ny = round_box_normal(px, py, half, half, radius)
            lit = -(nx * light_x + ny * light_y)  # facing the light: positive
            band = 1 - inner / bevel
            band = band * band * (3 - 2 * band) * 0.5 + 0.5 * (1 if inner < bevel * 0.7 else 0)
            if lit > 0:
                col = mix(col, WHITE, lit * band * 0.55)
            else:
                col = mix(col, rim_dark, -lit * band * 0.6)
        # Glossy shine across the upper face.
        ex, ey = px / (half * 0.78), (py + half * 0.42) / (half * 0.36)
        e = ex * ex + ey * ey
        if e < 1.0:
            gloss = (1 - smoothstep(0.55, 1.0, e)) * (0.30 if not highlighted else 0.42)
            gloss *= clamp(1.2 - (py + half) / half)
            col = mix(col, WHITE, gloss)
        # A small sparkle near the top-left corner.
        sd = math.hypot(px + half * 0.58, py + half * 0.58) - s * 0.045
        if sd < 1.5:
            col = mix(col, WHITE, clamp(0.5 - sd / 2) * 0.85)
        # Thin dark outline keeps neighbouring blocks apart.
        if inner < 2.2:
            col = mix(col, rim_dark, clamp(1 - inner / 2.2) * 0.7)
        return over(out, col + (cover,))

    return shade


def draw_block_set(folder, palette, target_base):
    """Sprites 0..15: 0 target base, 1..7 colours, 8 + n their highlighted forms."""
    for n in range(16):
        highlighted = n >= 8
        k = n - 8 if highlighted else n
        base = target_base if k == 0 else palette[k - 1]
        path = os.path.join(folder, 'BlockColor_%d.png' % n)
        write_png(path, BLOCK_PX, BLOCK_PX, render(BLOCK_PX, BLOCK_PX, block_shader(base, highlighted)))
        write_sprite_meta(path, BLOCK_PX, CELL_PITCH)


# ------------------------------------------------------------ target icons --
def icon_shapes():
    u = ICON_PX * 0.40  # icon half size in pixels

    def star(px, py):
        return sd_star5(px, py + u * 0.06, u * 1.0, 0.5) - u * 0.04

    def heart(px, py):
        return sd_heart(px / (u * 1.55), (py - u * 0.05) / (u * 1.55)) * u * 1.55

    def gem(px, py):
        return sd_rhombus(px, py, u * 0.82, u * 1.0) - u * 0.06

    def clover(px, py):
        r = u * 0.42
        o = u * 0.45
        d = min(sd_circle(px, py, 0, -o, r), sd_circle(px, py, 0, o, r),
                sd_circle(px, py, -o, 0, r), sd_circle(px, py, o, 0, r))
        return d

    def moon(px, py):
        a = sd_circle(px, py, 0, 0, u * 0.95)
        b = sd_circle(px, py, u * 0.45, -u * 0.30, u * 0.78)
        return max(a, -b)

    def flower(px, py):
        d = sd_circle(px, py, 0, 0, u * 0.38)
        for i in range(5):
            ang = -math.pi / 2 + i * 2 * math.pi / 5
            d = min(d, sd_circle(px, py, math.cos(ang) * u * 0.55, math.sin(ang) * u * 0.55, u * 0.40))
        return d

    # (shape, fill colour, centre colour for the flower's heart or None)
    return [
        (star, hex_color('#FFC62E'), None),
        (heart, hex_color('#FF4D6D'), None),
        (gem, hex_color('#3FA9FF'), None),
        (clover, hex_color('#3CCB5A'), None),
        (moon, hex_color('#A27BFF'), None),
        (flower, hex_color('#FF8A3D'), hex_color('#FFE066')),
    ]


def icon_shader(shape, fill, centre):
    s = ICON_PX
    c = s / 2
    top = mix(fill, WHITE, 0.35)
    bottom = tuple(v * 0.78 for v in fill)
    outline = tuple(v * 0.45 for v in fill)

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        ds = shape(px, py - 3.5)
        out = over(out, (0.1, 0.05, 0.1, (1 - smoothstep(-2.0, 4.0, ds)) * 0.35))
        d = shape(px, py)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return out
        t = clamp((py + c * 0.8) / (c * 1.6))
        col = mix(top, bottom, t)
        if centre is not None:
            dc = math.hypot(px, py) - s * 0.14
            col = mix(col, centre, clamp(0.5 - dc))
        # Inner light rim on the upper side, shadow on the lower.
        inner = -d
        if inner < 6:
            band = 1 - inner / 6
            col = mix(col, WHITE, band * 0.35 * clamp(-py / c + 0.3))
        ex, ey = (px + s * 0.10) / (s * 0.20), (py + s * 0.17) / (s * 0.10)
        e = ex * ex + ey * ey
        if e < 1:
            col = mix(col, WHITE, (1 - smoothstep(0.3, 1.0, e)) * 0.55)
        if inner < 3.5:
            col = mix(col, outline, clamp(1 - inner / 3.5) * 0.85)
        return over(out, col + (cover,))

    return shade


def draw_targets(folder):
    for n, (shape, fill, centre) in enumerate(icon_shapes(), start=1):
        path = os.path.join(folder, 'Target_%d.png' % n)
        write_png(path, ICON_PX, ICON_PX, render(ICON_PX, ICON_PX, icon_shader(shape, fill, centre)))
        write_sprite_meta(path, ICON_PX, ICON_WORLD)


# ------------------------------------------------------------------- board --
def board_shader(rim, well):
    n = FRAME_PX
    c = n / 2
    pitch = n * CELL_PITCH / FRAME_SPAN
    half = n / 2 - 3
    radius = n * 0.045
    rim_top = mix(rim, WHITE, 0.25)
    rim_bottom = tuple(v * 0.78 for v in rim)
    well_light = mix(well, WHITE, 0.10)
    well_dark = tuple(v * 0.82 for v in well)
    cell_half = pitch / 2 - pitch * 0.045
    cell_r = pitch * 0.16

    def shade(x, y):
        px, py = x - c, y - c
        d = sd_round_box(px, py, half, half, radius)
        cover = clamp(0.5 - d)
        if cover <= 0:
            return (0.0, 0.0, 0.0, 0.0)
        t = clamp((py + half) / (2 * half))
        col = mix(rim_top, rim_bottom, t)
        inner = -d
        if inner < 10:
            col = mix(col, WHITE, (1 - inner / 10) * 0.35 * clamp(-py / half + 0.4))
        # The nearest of the 64 wells.
        gx = clamp(math.floor((px + 4 * pitch) / pitch), 0, 7)
        gy = clamp(math.floor((py + 4 * pitch) / pitch), 0, 7)
        wx = px - ((gx - 3.5) * pitch)
        wy = py - ((gy - 3.5) * pitch)
        dw = sd_round_box(wx, wy, cell_half, cell_half, cell_r)
        if dw < 1.0:
            wcol = mix(well_light, well_dark, clamp((wy + cell_half) / (2 * cell_half)))
            # Inset: a shadow falls from the top edge of each well.
            iw = -dw
            if iw < 10:
                band = (1 - iw / 10) ** 2
                towards_top = clamp(0.5 - wy / (2 * cell_half))
                wcol = mix(wcol, (0.0, 0.0, 0.05), band * 0.35 * towards_top)
                wcol = mix(wcol, WHITE, band * 0.08 * (1 - towards_top))
            col = mix(col, wcol, clamp(0.5 - dw))
        return col + (cover,)

    return shade


def draw_board(path, rim, well):
    write_png(path, FRAME_PX, FRAME_PX, render(FRAME_PX, FRAME_PX, board_shader(rim, well)))
    write_sprite_meta(path, FRAME_PX, FRAME_SPAN / 4.6)


# -------------------------------------------------------------- background --
def background_shader(top, bottom, accent):
    n = BACKGROUND_PX
    # Soft light spots, fixed so the picture is the same on every run.
    spots = [(0.18, 0.12, 0.20, 0.16), (0.86, 0.28, 0.16, 0.12), (0.30, 0.62, 0.26, 0.10),
             (0.78, 0.80, 0.22, 0.13), (0.55, 0.40, 0.12, 0.08), (0.10, 0.90, 0.14, 0.10)]

    def shade(x, y):
        u, v = x / n, y / n
        col = mix(top, bottom, smoothstep(0.0, 1.0, v))
        for sx, sy, r, a in spots:
            d = math.hypot(u - sx, v - sy) / r
            if d < 1:
                col = mix(col, accent, (1 - smoothstep(0.0, 1.0, d)) * a)
        # Faint diagonal stripes give the flat colour some texture.
        stripe = 0.5 + 0.5 * math.sin((u + v) * math.pi * 18)
        col = mix(col, WHITE, stripe * 0.025)
        return col + (1.0,)

    return shade


def draw_background(path, top, bottom, accent):
    write_png(path, BACKGROUND_PX, BACKGROUND_PX,
              render(BACKGROUND_PX, BACKGROUND_PX, background_shader(top, bottom, accent)))


# ------------------------------------------------------------------- sets --
DEFAULT_PALETTE = ['#FB5F54', '#FF8E41', '#FEC23D', '#36C960', '#49D2FB', '#3E70D2', '#8651DF']
SKINS = {
    10001: ['#50AFCF', '#40A0D6', '#508AD2', '#3078B7', '#3B51DB', '#6B73D8', '#3CA2A5'],
    10002: ['#c31b2a', '#cf2b0d', '#db394b', '#e94831', '#f06117', '#fa8f32', '#f6b022'],
    10003: ['#f00000', '#d48d00', '#dfcd00', '#00b700', '#00b7b7', '#0000f0', '#a000f0'],
}
STYLED_SKINS = (10001, 10002, 10003)
SKIN_BOARDS = {
    10001: ('#2E5C8A', '#173152'),
    10002: ('#8A2E3A', '#4A1620'),
    10003: ('#4A4A5A', '#22222E'),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    only = set(sys.argv[2:])
    sprites = os.path.join(root, '03_Puzzle', 'Sprites')
    cream = hex_color('#F3ECE2')
    if not only or 'default' in only:
        draw_block_set(os.path.join(sprites, 'BlockColor'), [hex_color(c) for c in DEFAULT_PALETTE], cream)
        draw_targets(os.path.join(sprites, 'Target'))
        draw_board(os.path.join(sprites, 'Board', 'Board_0.png'), hex_color('#5B4BB7'), hex_color('#2A2163'))
    if not only or 'background' in only:
        bg = (hex_color('#7A6CF0'), hex_color('#3B2E9E'), hex_color('#C9B8FF'))
        draw_background(os.path.join(sprites, 'Background', 'Bg_0.png'), *bg)
        draw_background(os.path.join(sprites, 'Background', 'Bg_00.png'), *bg)
    for number, palette in SKINS.items():
        # The store's skins have looks of their own (tools/art/make_skin_art.py).
        if number in STYLED_SKINS or (only and str(number) not in only):
            continue
        folder = os.path.join(root, '03_Puzzle', 'Skin', str(number))
        draw_block_set(os.path.join(folder, 'BlockColor'), [hex_color(c) for c in palette], cream)
        draw_targets(os.path.join(folder, 'Target'))
        rim, well = SKIN_BOARDS[number]
        draw_board(os.path.join(folder, 'Board', 'Board.png'), hex_color(rim), hex_color(well))


if __name__ == '__main__':
    main()
