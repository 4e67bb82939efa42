#!/usr/bin/env python3
"""Draws the lobby's pictures in the game's glossy, soft, bright look: the sky
background with floating blocks, the place card's soft backdrop and the
picture it shows until the place's own one is known (a question mark of
blocks), the round icon button and its icons (mail, gift, mission star,
shopping bag, gear, notice, cloud, trophy, gem, play), the badge, the received mark, the
sunburst behind rewards, the page arrows, and the built-in item pictures
(fever, coins, rank ticket, hearts) that the reward and mail popups show.

    python3 tools/art/make_lobby_art.py [assets/resources]

Writes 01_Lobby/*.png, 01_Lobby/Icon/*.png and Item/{3,4,5,501}.png.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (clamp, hex_color, mix, over, sd_circle, sd_heart,  # noqa: E402
                             sd_rhombus, sd_round_box, sd_star5, smoothstep)
from make_ui_art import (WHITE, coin_shader, fill, glossy_icon, heart_sdf, save,  # noqa: E402
                         ticket_shader)


def rotate(px, py, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return px * c + py * s, -px * s + py * c


# -------------------------------------------------------------- background --
# Floating glossy blocks: (x, y, size, angle, colour) in fractions of the width.
FLOATING = [(0.14, 0.10, 0.10, 12, '#FFB3C7'), (0.86, 0.16, 0.08, -18, '#9FD8FF'),
            (0.80, 0.43, 0.06, 25, '#FFE08A'), (0.10, 0.50, 0.07, -10, '#B9F3A8'),
            (0.90, 0.70, 0.09, 8, '#C9B5FF'), (0.18, 0.80, 0.06, 30, '#FFC98A'),
            (0.60, 0.55, 0.05, -25, '#B9F3A8')]
CLOUDS = [(0.22, 0.30, 0.16), (0.78, 0.58, 0.13), (0.30, 0.66, 0.11), (0.70, 0.24, 0.10)]


def cloud_sdf(px, py, r):
    parts = [sd_circle(px, py, 0, 0, r), sd_circle(px, py, -r * 0.9, r * 0.25, r * 0.7),
             sd_circle(px, py, r * 0.95, r * 0.2, r * 0.75),
             sd_round_box(px, py - r * 0.45, r * 1.6, r * 0.35, r * 0.35)]
    return min(parts)


def background_shader(w, h):
    top, middle, bottom = hex_color('#86C8FF'), hex_color('#BDB2FF'), hex_color('#FFC6E2')
    hill_back, hill_front = hex_color('#A8E6C1'), hex_color('#7FD6A0')

    def shade(x, y):
        t = y / h
        c = mix(top, middle, smoothstep(0.0, 0.55, t)) if t < 0.55 else \
            mix(middle, bottom, smoothstep(0.55, 1.0, t))
        out = (c[0], c[1], c[2], 1.0)
        u, v = x / w, y / w  # both in widths
        # A soft glow of the sun behind the title.
        g = math.hypot(u - 0.5, v - 0.20) / 0.55
        out = over(out, (1.0, 0.97, 0.88, clamp(1 - g) ** 2 * 0.55))
        for cx, cy, r in CLOUDS:
            d = cloud_sdf(u - cx, v - cy * h / w, r) * w
            out = over(out, (1.0, 1.0, 1.0, fill(d, 6.0) * 0.55))
        for cx, cy, size, angle, colour in FLOATING:
            px, py = rotate(u - cx, v - cy * h / w, angle)
            half = size / 2
            d = sd_round_box(px, py, half, half, half * 0.32) * w
            a = fill(d, 1.5)
            if a > 0:
                base = hex_color(colour)
                face = mix(base, tuple(k * 0.82 for k in base), clamp(py / size + 0.5))
                gloss = fill(sd_round_box(px, py + half * 0.45, half * 0.7, half * 0.22, half * 0.2) * w, 2)
                face = mix(face, WHITE, gloss * 0.55)
                out = over(out, face + (a * 0.85,))
        # Two rolling hills at the bottom.
        for amp, base_y, phase, colour in ((0.030, 0.90, 0.3, hill_back), (0.022, 0.945, 1.9, hill_front)):
            edge = base_y + amp * math.sin(u * 5.2 + phase)
            d = (edge - t) * h
            a = fill(d, 2.0)
            if a > 0:
                face = mix(colour, WHITE, clamp((t - edge) * -8 + 0.25) * 0.3)
                out = over(out, face + (a,))
        # Sparkles.
        for sx, sy, sr in ((0.33, 0.14, 0.012), (0.66, 0.36, 0.010), (0.45, 0.56, 0.008),
                           (0.62, 0.78, 0.011), (0.07, 0.33, 0.009), (0.93, 0.88, 0.010)):
            d = sd_star5(u - sx, v - sy * h / w, sr, 0.42) * w
            out = over(out, (1.0, 1.0, 1.0, fill(d, 1.2) * 0.9))
        return out
    return shade


# ------------------------------------------------------------- place card --
def place_backdrop_shader(w, h):
    """The card's picture well: a pink to lilac glow with soft light spots and
    sparkles, on which the place's blocks are laid."""
    top, bottom = hex_color('#FFD9EA'), hex_color('#E4DAFF')
    rim = hex_color('#D9CCF5')
    radius = 34
    spots = [(0.12, 0.25, 0.16), (0.86, 0.70, 0.20), (0.78, 0.18, 0.10), (0.25, 0.82, 0.12)]
    stars = [(0.08, 0.62, 0.018), (0.93, 0.32, 0.022), (0.20, 0.12, 0.014), (0.70, 0.88, 0.016)]

    def shade(x, y):
        px, py = x - w / 2, y - h / 2
        d = sd_round_box(px, py, w / 2 - 2, h / 2 - 2, radius)
        a = fill(d)
        if a <= 0:
            return (0.0, 0.0, 0.0, 0.0)
        c = mix(top, bottom, smoothstep(0, 1, y / h))
        out = c + (1.0,)
        for sx, sy, r in spots:
            g = clamp(1 - math.hypot(x / w - sx, (y / h - sy) * h / w) / r)
            out = over(out, (1.0, 1.0, 1.0, g * g * 0.55))
        for sx, sy, r in stars:
            out = over(out, (1.0, 1.0, 1.0, fill(sd_star5(x / w - sx, (y - sy * h) / w, r, 0.42) * w, 1.2) * 0.85))
        # A soft inner shadow at the top and a light rim: the well sits in the card.
        out = over(out, (0.55, 0.45, 0.75, smoothstep(-14, 0, d) * 0.18 * clamp(1 - y / h * 1.6)))
        out = over(out, rim + (smoothstep(-3, -0.5, d) * 0.8,))
        return out[:3] + (out[3] * a,)
    return shade


# A question mark of blocks: the place card's picture while the place's own
# picture is not known yet.
PENDING_ROWS = ['.abc.', 'ad.ef', '...fg', '..hb.', '..a..', '.....', '..d..']
PENDING_COLOURS = {'a': '#FFB3C7', 'b': '#FFC98A', 'c': '#C9B5FF', 'd': '#FFE08A', 'e': '#B9F3A8',
                   'f': '#9FD8FF', 'g': '#FFB3C7', 'h': '#C9B5FF'}


def glossy_block(px, py, half, colour):
    """A glossy rounded block centred on the origin, as the background's floating ones."""
    d = sd_round_box(px, py, half, half, half * 0.3)
    a = fill(d, 1.2)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    base = hex_color(colour)
    face = mix(base, tuple(k * 0.84 for k in base), clamp(py / (2 * half) + 0.5))
    gloss = fill(sd_round_box(px, py + half * 0.45, half * 0.7, half * 0.22, half * 0.2), 2)
    face = mix(face, WHITE, gloss * 0.6)
    face = mix(face, tuple(k * 0.75 for k in base), smoothstep(-3, 0, d) * 0.6)
    return face + (a,)


def place_pending_shader(w, h):
    cols, rows = len(PENDING_ROWS[0]), len(PENDING_ROWS)
    step = min(w / cols, h / rows)
    half = step * 0.44
    left, top = (w - step * cols) / 2, (h - step * rows) / 2

    def shade(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        col, row = int((x - left) // step), int((y - top) // step)
        # The block of this cell and its soft shadow from the cell above.
        for r, c, shadow in ((row - 1, col, True), (row, col, False)):
            if not (0 <= r < rows and 0 <= c < cols) or PENDING_ROWS[r][c] == '.':
                continue
            cx, cy = left + (c + 0.5) * step, top + (r + 0.5) * step
            if shadow:
                d = sd_round_box(x - cx, y - cy - half * 0.25, half, half, half * 0.3)
                out = over(out, (0.35, 0.25, 0.55, (1 - smoothstep(-2, 6, d)) * 0.25))
            else:
                d = sd_round_box(x - cx, y - cy - half * 0.12, half, half, half * 0.3)
                out = over(out, (0.35, 0.25, 0.55, (1 - smoothstep(-2, 6, d)) * 0.25))
                out = over(out, glossy_block(x - cx, y - cy, half, PENDING_COLOURS[PENDING_ROWS[r][c]]))
        return out
    return shade


# ------------------------------------------------------------------ icons --
def icon_button_shader(s):
    """A round glossy button face, white so that the image colour tints it."""
    c = s / 2
    r = s / 2 - 8

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        out = over(out, (0.15, 0.10, 0.30, (1 - smoothstep(-4, 8, sd_circle(px, py, 0, 6, r))) * 0.30))
        out = over(out, (0.70, 0.70, 0.78, fill(sd_circle(px, py, 0, 4, r))))
        d = sd_circle(px, py, 0, 0, r)
        a = fill(d)
        if a <= 0:
            return out
        face = mix(WHITE, (0.86, 0.86, 0.90), clamp((py + r) / (2 * r)))
        gloss = fill(sd_round_box(px, py + r * 0.45, r * 0.62, r * 0.30, r * 0.30), 3.0) * 0.7
        face = mix(face, WHITE, gloss)
        face = mix(face, (0.78, 0.78, 0.84), smoothstep(-5, -1, d) * 0.6)
        return over(out, face + (a,))
    return shade


def with_overlays(base, s, overlays):
    """Icons with flat details drawn over their glossy body: each overlay is
    (sdf in icon units, colour, alpha)."""
    c = s / 2

    def shade(x, y):
        out = base(x, y)
        px, py = (x - c) / s, (y - c) / s
        for sdf, colour, alpha in overlays:
            out = over(out, colour + (fill(sdf(px, py) * s) * alpha,))
        return out
    return shade


def envelope_sdf(px, py):
    return sd_round_box(px, py, 0.38, 0.27, 0.06)


def flap_sdf(px, py):
    # The V of the envelope's flap as a thick line.
    v = abs(px) * 0.62 - 0.22
    return max(abs(py - v) - 0.025, py - 0.12, -0.27 - py + 0.02)


def gift_sdf(px, py):
    return min(sd_round_box(px, py - 0.08, 0.32, 0.26, 0.05), sd_round_box(px, py + 0.20, 0.38, 0.09, 0.04))


def ribbon_sdf(px, py):
    band = min(sd_round_box(px, py, 0.055, 0.36, 0.01), sd_round_box(px, py + 0.20, 0.38, 0.035, 0.01))
    bow = min(math.hypot((px + 0.11) / 1.4, py + 0.36) - 0.08, math.hypot((px - 0.11) / 1.4, py + 0.36) - 0.08)
    return min(band, bow)


def bag_sdf(px, py):
    body = sd_round_box(px, py - 0.10, 0.32, 0.28, 0.07)
    handle = abs(math.hypot(px, py + 0.16) - 0.16) - 0.045
    return min(body, max(handle, py + 0.14))


def gear_sdf(px, py):
    a = math.atan2(py, px)
    r = math.hypot(px, py)
    teeth = 0.33 + 0.07 * clamp(math.cos(a * 8) * 3, -1, 1)
    return max(r - teeth, -(r - 0.12))


def bubble_sdf(px, py):
    body = sd_round_box(px, py + 0.04, 0.38, 0.27, 0.14)
    tail = max(sd_rhombus(px + 0.16, py - 0.25, 0.10, 0.14), -py + 0.18)
    return min(body, tail)


def exclaim_sdf(px, py):
    return min(sd_round_box(px, py + 0.08, 0.04, 0.12, 0.04), sd_circle(px, py, 0, 0.12, 0.045))


def cloud_icon_sdf(px, py):
    return cloud_sdf(px, py - 0.02, 0.17)


def trophy_sdf(px, py):
    cup = max(math.hypot(px, py + 0.12) - 0.30, py - 0.02 + 0.12 - 0.30 * 0.7)
    cup = min(cup, sd_round_box(px, py + 0.30, 0.30, 0.08, 0.04))
    handles = min(abs(math.hypot(px - 0.28, py + 0.20) - 0.10) - 0.035,
                  abs(math.hypot(px + 0.28, py + 0.20) - 0.10) - 0.035)
    stem = sd_round_box(px, py - 0.16, 0.06, 0.10, 0.02)
    base = sd_round_box(px, py - 0.32, 0.22, 0.07, 0.04)
    return min(cup, handles, stem, base)


def gem_sdf(px, py):
    top = sd_round_box(px, py + 0.15, 0.36, 0.11, 0.04)
    bottom = max(sd_rhombus(px, py + 0.06, 0.36, 0.42), -(py + 0.06))
    return min(top, bottom)


def play_sdf(px, py):
    # A rounded triangle pointing right.
    k = math.sqrt(3)
    qx, qy = px + 0.04, py
    qy = abs(qy)
    d = max(qx * 0.5 + qy * k / 2 - 0.14, -qx - 0.24)
    return d - 0.05


def sd_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    h = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - dx * h, py - ay - dy * h)


def check_sdf(px, py):
    # Image y grows downwards: a short stroke down to the bottom, a long one up.
    short = sd_segment(px, py, -0.19, 0.01, -0.06, 0.14)
    long = sd_segment(px, py, -0.06, 0.14, 0.20, -0.14)
    return min(short, long) - 0.055


def check_mark_shader(s):
    base = glossy_icon(s, lambda px, py: math.hypot(px, py) - 0.42, hex_color('#8BE37A'),
                       hex_color('#2FAE55'), hex_color('#23884A'))
    return with_overlays(base, s, [(check_sdf, WHITE, 1.0)])


def badge_shader(s):
    return glossy_icon(s, lambda px, py: math.hypot(px, py) - 0.40, hex_color('#FF7A8C'),
                       hex_color('#E83A5C'), hex_color('#FFFFFF'))


def arrow_shader(s, pointing_right):
    sign = 1 if pointing_right else -1
    return glossy_icon(s, lambda px, py: play_sdf(px * sign, py), hex_color('#B79CFF'),
                       hex_color('#7B5CE6'), hex_color('#5A3FC0'))


def rays_shader(s):
    c = s / 2

    def shade(x, y):
        px, py = x - c, y - c
        r = math.hypot(px, py) / c
        a = math.atan2(py, px)
        ray = smoothstep(0.55, 0.95, math.cos(a * 12) * 0.5 + 0.5)
        fade = clamp(1 - r) ** 1.3
        glow = clamp(1 - r * 1.3) ** 2
        return (1.0, 1.0, 1.0, clamp(ray * fade * 0.7 + glow * 0.8))
    return shade


# ------------------------------------------------------------------ items --
def fever_shader(s):
    base = glossy_icon(s, heart_sdf, hex_color('#FFB36B'), hex_color('#FF4F6E'), hex_color('#C22D4E'))

    def bolt(px, py):
        a = sd_round_box(*rotate(px + 0.03, py + 0.08, 20), 0.05, 0.14, 0.02)
        b = sd_round_box(*rotate(px - 0.03, py - 0.10, 20), 0.05, 0.13, 0.02)
        mid = sd_round_box(px, py, 0.09, 0.035, 0.02)
        return min(a, b, mid)
    return with_overlays(base, s, [(bolt, (1.0, 0.95, 0.55), 1.0)])


def coins_shader(s):
    one = coin_shader(int(s * 0.7))
    offsets = [(0.30, 0.42), (0.70, 0.42), (0.50, 0.22)]  # centres, back to front
    k = s * 0.7

    def shade(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for cx, cy in offsets:
            lx, ly = x - (cx * s - k / 2), y - (cy * s + s * 0.12 - k / 2)
            if 0 <= lx < k and 0 <= ly < k:
                out = over(out, one(lx, ly))
        return out
    return shade


def hearts_shader(s):
    one = glossy_icon(int(s * 0.62), heart_sdf, hex_color('#FF8A9B'), hex_color('#F0435E'),
                      hex_color('#B8243F'))
    k = s * 0.62
    offsets = [(0.30, 0.56), (0.70, 0.56), (0.50, 0.40)]

    def shade(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for cx, cy in offsets:
            lx, ly = x - (cx * s - k / 2), y - (cy * s - k / 2)
            if 0 <= lx < k and 0 <= ly < k:
                out = over(out, one(lx, ly))
        return out
    return shade


def coupon_sdf(px, py):
    body = sd_round_box(px, py, 0.42, 0.26, 0.05)
    notches = min(math.hypot(px, py - 0.26) - 0.07, math.hypot(px, py + 0.26) - 0.07)
    return max(body, -notches)


def percent_sdf(px, py):
    """A "%" on the right half of the coupon: a slanted bar and two rings."""
    px -= 0.15
    bar = sd_segment(px, py, -0.11, 0.15, 0.11, -0.15) - 0.022
    rings = min(abs(math.hypot(px + 0.10, py + 0.09) - 0.045) - 0.02,
                abs(math.hypot(px - 0.10, py - 0.09) - 0.045) - 0.02)
    return min(bar, rings)


def coupon_divider_sdf(px, py):
    dash = abs(((py + 1.0) % 0.08) - 0.04) - 0.022
    return max(abs(px + 0.12) - 0.012, dash, abs(py) - 0.2)


ICONS = {
    'Mail': (envelope_sdf, '#FFFFFF', '#FFE3EE', '#F07AA0', [(flap_sdf, '#F07AA0', 0.9),
                                                              (lambda px, py: sd_heart(
                                                                  px / 0.16, (py - 0.02) / 0.16) * 0.16 * 0.5,
                                                               '#FF4F7E', 1.0)]),
    'Gift': (gift_sdf, '#FFD66B', '#FF9F3D', '#D9752A', [(ribbon_sdf, '#FF5F8F', 1.0)]),
    'Mission': (lambda px, py: sd_star5(px, py + 0.02, 0.42, 0.5), '#FFE27A', '#F5A623', '#C97A12', []),
    'Mall': (bag_sdf, '#8FE3FF', '#3FA8F0', '#2F7CC9', [(lambda px, py: sd_heart(
        px / 0.2, (py - 0.06) / 0.2) * 0.2 * 0.5, '#FFFFFF', 0.95)]),
    'Setting': (gear_sdf, '#D4CCFF', '#8A7CE8', '#5F4FC0', []),
    'Notice': (bubble_sdf, '#A7F0B0', '#4CC870', '#2F9A52', [(exclaim_sdf, '#FFFFFF', 1.0)]),
    'Account': (cloud_icon_sdf, '#FFFFFF', '#CFE6FF', '#7FA8E8', []),
    'Trophy': (trophy_sdf, '#FFE27A', '#F5A623', '#C97A12', []),
    'Gem': (gem_sdf, '#FFC2EC', '#E05CC0', '#A93A93', []),
    'Play': (play_sdf, '#FFFFFF', '#E6F9E0', '#3DBB5C', []),
    'Coupon': (coupon_sdf, '#FFB3C7', '#F25C8C', '#C23A6A', [(percent_sdf, '#FFFFFF', 1.0),
                                                            (coupon_divider_sdf, '#FFFFFF', 0.8)]),
}


def icon_shader(name, s):
    sdf, top, bottom, outline, details = ICONS[name]
    base = glossy_icon(s, sdf, hex_color(top), hex_color(bottom), hex_color(outline))
    return with_overlays(base, s, [(d, hex_color(c), a) for d, c, a in details])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    lobby = os.path.join(root, '01_Lobby')
    icons = os.path.join(lobby, 'Icon')
    items = os.path.join(root, 'Item')
    for folder in (lobby, icons, items):
        os.makedirs(folder, exist_ok=True)
    save(lobby, 'Background', (540, 1200), background_shader(540, 1200))
    save(lobby, 'PlaceBackdrop', (640, 296), place_backdrop_shader(640, 296))
    save(lobby, 'PlacePending', (250, 350), place_pending_shader(250, 350))
    save(lobby, 'IconButton', (176, 176), icon_button_shader(176))
    save(lobby, 'Badge', (64, 64), badge_shader(64))
    save(lobby, 'Check', (112, 112), check_mark_shader(112))
    save(lobby, 'Rays', (256, 256), rays_shader(256))
    save(lobby, 'ArrowLeft', (112, 112), arrow_shader(112, False))
    save(lobby, 'ArrowRight', (112, 112), arrow_shader(112, True))
    for name in ICONS:
        save(icons, name, (128, 128), icon_shader(name, 128))
    save(items, '3', (160, 160), fever_shader(160))
    save(items, '4', (160, 160), coins_shader(160))
    save(items, '5', (160, 160), ticket_shader(160))
    save(items, '501', (160, 160), hearts_shader(160))


if __name__ == '__main__':
    main()
