"""Draws the built-in profile pictures: round glossy faces, each with the look
its catalogue name promises.

Run from the checkout's top folder: python3 tools/art/make_profile_art.py
Writes assets/resources/Item/Profile/NNN.png for the built-in pictures
(1 강아지, 2 고양이) and the profile items of the catalogue (11 슬퍼요 ..
17 맛있어!).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (clamp, hex_color, mix, over, render, sd_circle, sd_heart,  # noqa: E402
                             sd_round_box, sd_star5, smoothstep, write_png)

SIZE = 256
C = SIZE / 2
FACE_X, FACE_Y, FACE_R = C, C + 10, 78
EYE_DX, EYE_Y = 28, C
INK = hex_color('#2A2140')
WHITE = (1.0, 1.0, 1.0)
PINK = hex_color('#FF7FA0')
GOLD_TOP, GOLD_BOTTOM = hex_color('#FFE98A'), hex_color('#F5A623')


def fill(d, soft=1.2):
    return 1 - smoothstep(-soft, soft, d)


def sd_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    h = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - dx * h, py - ay - dy * h)


def sd_arc(x, y, cx, cy, r, upper):
    """The half ring of a circle: its upper half (a frown, a closed happy eye)
    or its lower half (a smile), with round ends."""
    if (y <= cy) == upper:
        return abs(math.hypot(x - cx, y - cy) - r)
    return min(math.hypot(x - (cx - r), y - cy), math.hypot(x - (cx + r), y - cy))


def sd_drop(x, y, cx, cy, r):
    """A tear drop, round at the bottom (centre cx, cy) with its point up."""
    if y >= cy:
        return math.hypot(x - cx, y - cy) - r
    t = clamp((cy - y) / (2.4 * r))
    half = r * math.sqrt(max(0.0, 1 - t)) * (1 - t * 0.15)
    return max(abs(x - cx) - half, cy - 2.4 * r - y)


def shaded(d, y, top, height, colour_top, colour_bottom, shine=0.45):
    """A glossy fill of a shape: a vertical gradient from `top` over `height`,
    a white shine at its top and a slightly darker rim."""
    a = fill(d)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    t = clamp((y - top) / height)
    c = mix(colour_top, colour_bottom, t)
    c = mix(c, WHITE, clamp(1 - t * 3) * shine)
    c = mix(c, tuple(k * 0.8 for k in colour_bottom), smoothstep(-4, 0, d) * 0.5)
    return (*c, a)


# ------------------------------------------------------------------ parts --
def badge(top, bottom):
    def layer(x, y):
        d = sd_circle(x, y, C, C, C - 4)
        base = mix(top, bottom, clamp(y / SIZE))
        rim = smoothstep(-10, 0, d) * 0.25
        return (*mix(base, WHITE, rim), fill(d, 1.5))
    return layer


def face(colour):
    shadow = tuple(k * 0.86 for k in colour)

    def layer(x, y):
        d = sd_circle(x, y, FACE_X, FACE_Y, FACE_R)
        c = mix(colour, shadow, smoothstep(FACE_Y + 20, FACE_Y + FACE_R, y) * 0.8)
        shine = clamp(1 - math.hypot(x - (C - 30), y - (C - 30)) / 70) * 0.4
        return (*mix(c, WHITE, shine), fill(d, 1.5))
    return layer


def round_eyes(radius=10, glints=1, dy=0):
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for ex in (C - EYE_DX, C + EYE_DX):
            ey = EYE_Y + dy
            out = over(out, (*INK, fill(sd_circle(x, y, ex, ey, radius))))
            g = radius * 0.32
            out = over(out, (*WHITE, fill(sd_circle(x, y, ex - radius * 0.3, ey - radius * 0.4, g), 1.0)))
            if glints > 1:
                out = over(out, (*WHITE, fill(sd_circle(x, y, ex + radius * 0.4, ey + radius * 0.35, g * 0.5),
                                              0.8)))
        return out
    return layer


def happy_eyes():
    """Eyes shut with joy: two little arches."""
    def layer(x, y):
        d = min(sd_arc(x, y, C - EYE_DX, EYE_Y + 4, 11, True), sd_arc(x, y, C + EYE_DX, EYE_Y + 4, 11, True))
        return (*INK, fill(d - 4))
    return layer


def heart_eyes():
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for ex in (C - EYE_DX - 2, C + EYE_DX + 2):
            s = 30.0
            d = sd_heart((x - ex) / s, (y - EYE_Y - 2) / s) * s * 0.5
            out = over(out, shaded(d, y, EYE_Y - 12, 26, hex_color('#FF8FA8'), hex_color('#E8325A'), 0.6))
            out = over(out, (*WHITE, fill(sd_circle(x, y, ex - 6, EYE_Y - 5, 3.2), 1.0) * 0.9))
        return out
    return layer


def brows(inner_dy, outer_dy):
    """Two short brows; a negative inner_dy lifts their inner ends (worry),
    a positive one lowers them (resolve)."""
    def layer(x, y):
        d = 1e9
        for sign in (-1, 1):
            inner = (C + sign * 14, EYE_Y - 24 + inner_dy)
            outer = (C + sign * 42, EYE_Y - 24 + outer_dy)
            d = min(d, sd_segment(x, y, *inner, *outer))
        return (*INK, fill(d - 3.5))
    return layer


def raised_brows():
    """Brows arched high with excitement."""
    def layer(x, y):
        d = min(sd_arc(x, y, C - EYE_DX, EYE_Y - 22, 11, True), sd_arc(x, y, C + EYE_DX, EYE_Y - 22, 11, True))
        return (*INK, fill(d - 3.2))
    return layer


def cheeks(colour, strength=0.55, dx=38, dy=26, r=12):
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for ex in (C - dx, C + dx):
            out = over(out, (*colour, fill(sd_circle(x, y, ex, EYE_Y + dy, r), 6) * strength))
        return out
    return layer


def smile(width=26, dy=14):
    def layer(x, y):
        return (*INK, fill(sd_arc(x, y, C, EYE_Y + dy + 10, width, False) - 4))
    return layer


def frown():
    """A mouth curving down: the upper half of a ring low on the face."""
    def layer(x, y):
        return (*INK, fill(sd_arc(x, y, C, EYE_Y + 60, 20, True) - 4))
    return layer


def open_mouth(width=28, dy=24, tongue=True):
    """A wide open laugh: a half disc with a tongue in it."""
    def layer(x, y):
        cy = EYE_Y + dy
        d = max(sd_circle(x, y, C, cy, width), cy - y)
        d = min(d, max(sd_round_box(x - C, y - cy, width, 4, 4), cy - 4 - y))
        out = (*INK, fill(d))
        if tongue and d < 0:
            t = sd_circle(x, y, C, cy + width * 0.95, width * 0.6)
            out = over(out, (*PINK, fill(t) * fill(d + 1.5)))
        return out
    return layer


def cat_mouth(dy=24):
    """The "ω" of a pleased cat or a shy smile."""
    def layer(x, y):
        d = min(sd_arc(x, y, C - 9, EYE_Y + dy, 9, False), sd_arc(x, y, C + 9, EYE_Y + dy, 9, False))
        return (*INK, fill(d - 3.2))
    return layer


def licking_tongue():
    """A smile with the tongue out at one corner."""
    def layer(x, y):
        cy = EYE_Y + 34
        tongue = max(sd_circle(x, y, C + 12, cy + 8, 11), cy - 1 - y)
        out = shaded(tongue, y, cy, 20, hex_color('#FF9AB5'), hex_color('#F0587F'), 0.2)
        if out[3] > 0:
            out = over(out, (*hex_color('#D8436B'), fill(abs(x - (C + 12)) - 1.2) * fill(cy + 12 - y) * out[3]))
        return out
    return layer


def tear(side=1):
    def layer(x, y):
        cx, cy = C + side * (EYE_DX + 6), EYE_Y + 30
        d = sd_drop(x, y, cx, cy, 9)
        out = shaded(d, y, cy - 22, 30, hex_color('#B8E6FF'), hex_color('#3E9CF0'), 0.5)
        out = over(out, (*WHITE, fill(sd_circle(x, y, cx - 3, cy - 2, 2.6), 1.0) * 0.95))
        return out
    return layer


def dog_nose():
    def layer(x, y):
        d = sd_round_box(x - C, y - (EYE_Y + 18), 11, 7, 7)
        out = shaded(d, y, EYE_Y + 11, 14, hex_color('#5A4A6A'), INK, 0.5)
        ring = min(sd_arc(x, y, C - 9, EYE_Y + 27, 9, False), sd_arc(x, y, C + 9, EYE_Y + 27, 9, False))
        stem = sd_segment(x, y, C, EYE_Y + 22, C, EYE_Y + 28)
        return over((*INK, fill(min(ring, stem) - 2.8)), out)
    return layer


def floppy_ears(colour):
    dark = tuple(k * 0.78 for k in colour)

    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for sign in (-1, 1):
            # A long drop hanging from the top of the head, leaning outwards.
            px, py = x - (C + sign * 62), y - (FACE_Y - 14)
            a = math.radians(sign * 24)
            qx, qy = px * math.cos(a) + py * math.sin(a), -px * math.sin(a) + py * math.cos(a)
            d = math.hypot(qx / 21, qy / 48) - 1
            out = over(out, shaded(d * 24, y, FACE_Y - 60, 110, colour, dark, 0.3))
        return out
    return layer


def cat_ears(colour, inner):
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for sign in (-1, 1):
            tip = (C + sign * 62, FACE_Y - 96)
            base_in, base_out = (C + sign * 12, FACE_Y - 62), (C + sign * 78, FACE_Y - 20)
            d = sd_triangle(x, y, tip, base_in, base_out) - 6
            out = over(out, shaded(d, y, tip[1], 80, colour, tuple(k * 0.85 for k in colour), 0.3))
            inner_tip = (C + sign * 58, FACE_Y - 80)
            d2 = sd_triangle(x, y, inner_tip, (C + sign * 28, FACE_Y - 56), (C + sign * 66, FACE_Y - 34)) - 3
            out = over(out, (*inner, fill(d2) * 0.9))
        return out
    return layer


def whiskers():
    def layer(x, y):
        d = 1e9
        for sign in (-1, 1):
            for dy, tilt in ((16, -6), (26, 2)):
                d = min(d, sd_segment(x, y, C + sign * 30, EYE_Y + dy, C + sign * 66, EYE_Y + dy + tilt))
        return (*INK, fill(d - 1.6) * 0.8)
    return layer


def cat_nose():
    def layer(x, y):
        d = sd_triangle(x, y, (C - 8, EYE_Y + 12), (C + 8, EYE_Y + 12), (C, EYE_Y + 20)) - 2
        return (*hex_color('#FF7FA0'), fill(d))
    return layer


def headband(colour):
    """The red band of someone about to give it everything, with its knot."""
    dark = tuple(k * 0.75 for k in colour)

    def layer(x, y):
        band_y = FACE_Y - 50 + (x - C) ** 2 / 400
        d_band = max(abs(y - band_y) - 9, sd_circle(x, y, FACE_X, FACE_Y, FACE_R + 3))
        out = shaded(d_band, y, band_y - 9, 18, colour, dark, 0.35)
        for tilt in (-22, 18):
            a = math.radians(tilt)
            px, py = x - (C + 84), y - (FACE_Y - 38)
            qx, qy = px * math.cos(a) + py * math.sin(a), -px * math.sin(a) + py * math.cos(a)
            d = sd_round_box(qx - 16, qy, 18, 6, 6)
            out = over(out, shaded(d, y, FACE_Y - 50, 30, colour, dark, 0.3))
        out = over(out, shaded(sd_circle(x, y, C + 76, FACE_Y - 40, 9), y, FACE_Y - 49, 18, colour, dark, 0.4))
        return out
    return layer


def bow(colour):
    dark = tuple(k * 0.8 for k in colour)

    def layer(x, y):
        bx, by = C + 48, FACE_Y - 66
        out = (0.0, 0.0, 0.0, 0.0)
        for sign in (-1, 1):
            px, py = x - (bx + sign * 20), y - by
            d = math.hypot(px / 22, py / 15) - 1
            out = over(out, shaded(d * 15, y, by - 15, 30, colour, dark, 0.5))
        out = over(out, shaded(sd_circle(x, y, bx, by, 9), y, by - 9, 18, colour, dark, 0.6))
        return out
    return layer


def crown():
    def layer(x, y):
        base_y, top_y = FACE_Y - 62, FACE_Y - 110
        d_base = sd_round_box(x - C, y - (base_y + 4), 50, 10, 5)
        # Three points: triangles from the band up to the tips.
        d_points = 1e9
        for tx, ty in ((C - 44, top_y + 14), (C, top_y), (C + 44, top_y + 14)):
            d_points = min(d_points, sd_triangle(x, y, (tx, ty), (tx - 24, base_y), (tx + 24, base_y)) - 3)
        d = min(d_base, max(d_points, y - base_y - 4))
        out = shaded(d, y, top_y, base_y + 14 - top_y, GOLD_TOP, GOLD_BOTTOM, 0.5)
        for tx, ty, gem in ((C - 44, top_y + 12, '#FF6B8A'), (C, top_y - 2, '#6FC8FF'),
                            (C + 44, top_y + 12, '#8BE37A')):
            out = over(out, shaded(sd_circle(x, y, tx, ty, 7), y, ty - 7, 14, WHITE, hex_color(gem), 0.3))
        out = over(out, shaded(sd_circle(x, y, C, base_y + 4, 6), y, base_y - 2, 12, WHITE, hex_color('#FF6B8A'),
                               0.3))
        return out
    return layer


def sparkles(points, colour=WHITE):
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for sx, sy, r in points:
            out = over(out, (*colour, fill(sd_star5(x - sx, y - sy, r, 0.45), 1.0) * 0.95))
        return out
    return layer


def floating_hearts(points):
    def layer(x, y):
        out = (0.0, 0.0, 0.0, 0.0)
        for hx, hy, s in points:
            d = sd_heart((x - hx) / s, (y - hy) / s) * s * 0.5
            out = over(out, shaded(d, y, hy - s / 2, s, hex_color('#FFB3C7'), hex_color('#F25C8C'), 0.6))
        return out
    return layer


def sd_triangle(x, y, a, b, c):
    """Signed distance to a triangle (any winding)."""
    pts = (a, b, c)
    d = 1e9
    s = 0
    for i in range(3):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 3]
        d = min(d, sd_segment(x, y, ax, ay, bx, by))
        cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
        s += 1 if cross > 0 else -1
    return -d if abs(s) == 3 else d


# ------------------------------------------------------------------ faces --
def profiles():
    """Item number -> (catalogue name, badge top, badge bottom, layers)."""
    h = hex_color
    blush = h('#FF8FA3')
    return {
        1: ('강아지', h('#7A6CF0'), h('#3B2E9E'), [
            face(h('#FFE2B0')), floppy_ears(h('#C98B5A')), round_eyes(), dog_nose(), cheeks(blush, 0.45)]),
        2: ('고양이', h('#5AA9E6'), h('#2E5C8A'), [
            cat_ears(h('#FFC98A'), h('#FFA8B8')), face(h('#FFC98A')), round_eyes(), cat_nose(), cat_mouth(27),
            whiskers(), cheeks(blush, 0.45)]),
        11: ('슬퍼요', h('#A9C8FF'), h('#5B7FD6'), [
            face(h('#FFD9A8')), brows(-8, 4), round_eyes(dy=4), frown(), tear(1), cheeks(blush, 0.25)]),
        12: ('할 수 있어!', h('#6FCF97'), h('#2F8F5B'), [
            face(h('#FFD98A')), headband(h('#FF5D6C')), brows(8, -4), round_eyes(dy=2), open_mouth(),
            cheeks(blush, 0.5)]),
        13: ('귀여워', h('#D6CCFF'), h('#8A78E8'), [
            face(h('#FFE6F0')), bow(h('#FF8FB8')), round_eyes(radius=15, glints=2, dy=2), cat_mouth(26),
            cheeks(h('#FF7FA0'), 0.7, r=14)]),
        14: ('가자!', h('#FFC6FF'), h('#C77DFF'), [
            face(h('#FFCF9E')), raised_brows(), round_eyes(dy=2), open_mouth(width=30, dy=22), cheeks(blush, 0.5),
            sparkles([(C - 88, C - 70, 14), (C + 92, C - 58, 11), (C + 86, C + 60, 9)])]),
        15: ('사랑스러워', h('#9BF6FF'), h('#48BFE3'), [
            face(h('#FFF3B8')), heart_eyes(), smile(), cheeks(h('#FF7FA0'), 0.6),
            floating_hearts([(C + 82, C - 72, 26), (C - 88, C - 60, 20)])]),
        16: ('챔피언', h('#6F8CFF'), h('#2B3C9E'), [
            face(h('#FFE08A')), crown(), round_eyes(dy=4), smile(width=28), cheeks(blush, 0.45),
            sparkles([(C - 92, C - 40, 12), (C + 94, C - 30, 10)], h('#FFE98A'))]),
        17: ('맛있어!', h('#FFB08A'), h('#E05A4A'), [
            face(h('#FFD6A0')), happy_eyes(), smile(width=24, dy=14), licking_tongue(), cheeks(h('#FF5D73'), 0.6)]),
    }


def face_shader(top, bottom, layers):
    background = badge(top, bottom)

    def shade(x, y):
        pixel = background(x, y)
        for layer in layers:
            pixel = over(pixel, layer(x, y))
        # Nothing leaves the round badge.
        return (*pixel[:3], pixel[3] * fill(sd_circle(x, y, C, C, C - 4), 1.5))
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, 'Item', 'Profile')
    for number, (_, top, bottom, layers) in profiles().items():
        rows = render(SIZE, SIZE, face_shader(top, bottom, layers))
        write_png(os.path.join(folder, '%03d.png' % number), SIZE, SIZE, rows)


if __name__ == '__main__':
    main()
