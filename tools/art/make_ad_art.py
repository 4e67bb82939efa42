#!/usr/bin/env python3
"""Draws the pictures of our test advert network's page into
assets/resources/00_Common/Ad/: the soft backdrop and the advertised
"product" (a glossy gift box with a ribbon and sparkles), in the bright
glossy style of the other UI art.

    python3 tools/art/make_ad_art.py [resources folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (clamp, hex_color, mix, over, sd_circle,  # noqa: E402
                             sd_round_box, sd_star5, smoothstep)
from make_ui_art import fill, save  # noqa: E402


def backdrop_shader(w, h):
    top, bottom = hex_color('#FFB3D1'), hex_color('#8E7CFF')
    # Soft light circles, as on a studio backdrop: (x, y, radius, strength).
    bokeh = [(0.18, 0.14, 0.10, 0.35), (0.82, 0.22, 0.14, 0.28), (0.70, 0.62, 0.09, 0.30),
             (0.12, 0.78, 0.13, 0.22), (0.50, 0.92, 0.16, 0.20), (0.40, 0.40, 0.06, 0.30)]

    def shade(x, y):
        t = y / h
        c = mix(top, bottom, smoothstep(0.0, 1.0, t))
        out = (c[0], c[1], c[2], 1.0)
        # Two diagonal rays of light from the top.
        for offset in (0.25, 0.62):
            d = abs((x / w - offset) - (y / h) * 0.35)
            out = over(out, (1, 1, 1, (1 - smoothstep(0.0, 0.09, d)) * 0.16 * (1 - t)))
        for bx, by, r, k in bokeh:
            d = math.hypot(x / w - bx, (y / h - by) * h / w) / r
            out = over(out, (1, 1, 1, (1 - smoothstep(0.55, 1.0, d)) * k))
        return out
    return shade


def product_shader(s):
    c = s / 2
    box_top, box_bottom = hex_color('#6FD3FF'), hex_color('#2F8CF0')
    ribbon = hex_color('#FF5F8F')

    def shade(x, y):
        px, py = x - c, y - c
        out = (0.0, 0.0, 0.0, 0.0)
        # Shadow under the box.
        ds = math.hypot(px / 1.6, (py - s * 0.36) / 0.35) - s * 0.18
        out = over(out, (0.15, 0.10, 0.35, (1 - smoothstep(-6, 10, ds)) * 0.35))
        # The box body and its lid.
        body = sd_round_box(px, py - s * 0.10, s * 0.30, s * 0.22, s * 0.05)
        lid = sd_round_box(px, py + s * 0.15, s * 0.34, s * 0.07, s * 0.04)
        for d, lo, hi, y0, y1 in ((body, box_top, box_bottom, -0.12, 0.32),
                                  (lid, hex_color('#9BE3FF'), box_top, -0.22, -0.08)):
            a = fill(d)
            if a > 0:
                t = clamp((py / s - y0) / (y1 - y0))
                col = mix(lo, hi, t)
                # A glossy band across the upper part.
                gloss = (1 - smoothstep(0.0, 0.35, t)) * 0.35
                col = mix(col, (1, 1, 1), gloss)
                rim = 1 - smoothstep(-5, -1.5, d)
                col = mix(hex_color('#1D5FB8'), col, rim)
                out = over(out, (col[0], col[1], col[2], a))
        # The ribbon: a vertical band and a bow.
        inside = min(body, lid)
        band = abs(px) - s * 0.055
        if inside < 0 and band < 0:
            shine = 1 - smoothstep(0, s * 0.055, abs(px + s * 0.02))
            col = mix(ribbon, (1, 1, 1), shine * 0.35)
            out = over(out, (col[0], col[1], col[2], fill(max(band, inside))))
        for side in (-1, 1):
            d = math.hypot((px - side * s * 0.10) / 1.5, py + s * 0.25) - s * 0.06
            loop = abs(d) - s * 0.022
            out = over(out, (ribbon[0], ribbon[1], ribbon[2], fill(loop)))
        knot = sd_circle(px, py, 0, -s * 0.25, s * 0.035)
        out = over(out, (0.95, 0.35, 0.55, fill(knot)))
        # Sparkles around it.
        for sx, sy, r in ((-0.38, -0.32, 0.035), (0.39, -0.22, 0.03), (0.36, 0.33, 0.025),
                          (-0.41, 0.20, 0.022)):
            d = sd_star5(px - sx * s, py - sy * s, r * s, 0.5)
            out = over(out, (1.0, 0.93, 0.55, fill(d)))
        return out
    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, '00_Common', 'Ad')
    os.makedirs(folder, exist_ok=True)
    save(folder, 'Backdrop', (180, 320), backdrop_shader(180, 320))
    save(folder, 'Product', (300, 300), product_shader(300))


if __name__ == '__main__':
    main()
