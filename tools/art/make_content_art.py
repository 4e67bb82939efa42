#!/usr/bin/env python3
"""Draws the content pack's pictures: each QX place's picture (the one its
picture board is cut from) and the animal friends (works) of every place.

    python3 tools/art/make_content_art.py [content/generate/art]

Writes place_<placeNo>.png (the picture on a clear background, 11 board cells
wide, CELL pixels a cell), place_<placeNo>_scene.png (the same on its soft
backdrop) and work_<workId>.png (a friend's round portrait). The pack
generator (content/generate/make_pack.py) cuts the place pictures into the
board's blocks and makes the thumbnails. Standard library only; the output is
committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import (clamp, hex_color, mix, over, render, sd_circle,  # noqa: E402
                             sd_round_box, sd_star5, smoothstep, write_png)

CELL = 48          # pixels per board cell in a place picture
COLUMNS = 11       # the picture board is 11 cells wide
PORTRAIT = 256     # a friend's portrait
WHITE = (1.0, 1.0, 1.0)


# ------------------------------------------------------------ shapes (cells) --
def ellipse(cx, cy, rx, ry):
    def d(u, v):
        k = math.hypot((u - cx) / rx, (v - cy) / ry)
        return (k - 1) * min(rx, ry)
    return d


def circle(cx, cy, r):
    return lambda u, v: sd_circle(u, v, cx, cy, r)


def box(cx, cy, hx, hy, r):
    return lambda u, v: sd_round_box(u - cx, v - cy, hx, hy, r)


def star(cx, cy, r, sharp=0.5):
    return lambda u, v: sd_star5(u - cx, v - cy, r, sharp) - r * 0.06


def union(*shapes):
    return lambda u, v: min(s(u, v) for s in shapes)


def cut(shape, hole):
    return lambda u, v: max(shape(u, v), -hole(u, v))


def strawberry_body(cx, top, bottom, half):
    """A berry: an ellipse that narrows towards its rounded foot."""
    cy, ry = (top + bottom) / 2, (bottom - top) / 2

    def d(u, v):
        t = clamp((v - top) / (bottom - top))
        rx = half * (1.08 - 0.62 * t * t)
        k = math.hypot((u - cx) / rx, (v - cy) / ry)
        return (k - 1) * min(rx, ry) * 0.9
    return d


# ------------------------------------------------------------------ layers --
class Layer:
    """One filled shape with the game's glossy shading: a light top, a darker
    foot, a lit rim, a soft shine across its upper part and a thin outline."""

    def __init__(self, shape, colour, gloss=0.45, outline=0.55, flat=False, alpha=1.0):
        self.shape, self.colour = shape, hex_color(colour)
        self.gloss, self.outline, self.flat, self.alpha = gloss, outline, flat, alpha

    def shade(self, u, v, d, scale, top, bottom):
        cover = clamp(0.5 - d * scale) * self.alpha
        if cover <= 0:
            return None
        col = self.colour
        if not self.flat:
            t = clamp((v - top) / max(bottom - top, 1e-6))
            col = mix(mix(col, WHITE, 0.22), tuple(c * 0.82 for c in col), t)
            inner = -d * scale
            if inner < 6:
                col = mix(col, WHITE, (1 - inner / 6) * 0.30 * clamp(1.2 - 2 * t))
            shine = clamp(1 - t * 3.2) * self.gloss
            col = mix(col, WHITE, shine * smoothstep(1.5, 5.0, inner))
            if inner < 2.2:
                col = mix(col, tuple(c * 0.5 for c in self.colour), (1 - inner / 2.2) * self.outline)
        return col + (cover,)


def picture_shader(layers, scale, shadow=True, backdrop=None):
    """scale: pixels per shape unit. Layers are drawn back to front; their
    vertical extent (for the gradient) is measured once."""
    extents = []
    for layer in layers:
        extents.append(layer_extent(layer.shape, scale))

    def shade(x, y):
        u, v = x / scale, y / scale
        out = backdrop(u, v) if backdrop else (0.0, 0.0, 0.0, 0.0)
        if shadow:
            ds = min(layer.shape(u - 0.04, v - 0.10) for layer in layers)
            out = over(out, (0.12, 0.06, 0.20, (1 - smoothstep(-0.05, 0.12, ds)) * 0.22))
        for layer, (top, bottom) in zip(layers, extents):
            d = layer.shape(u, v)
            if d * scale > 1:
                continue
            pixel = layer.shade(u, v, d, scale, top, bottom)
            if pixel:
                out = over(out, pixel)
        return out

    return shade


def layer_extent(shape, scale, span=16.0):
    """The top and bottom of a shape, found on a coarse vertical scan."""
    top, bottom = None, None
    steps = 320
    for i in range(steps):
        v = span * i / steps
        inside = any(shape(span * j / 64, v) < 0 for j in range(65))
        if inside:
            top = v if top is None else top
            bottom = v
    return (top or 0.0, (bottom or 1.0) + span / steps)


# ----------------------------------------------------------------- places --
def sky_backdrop(top, bottom, sparkles=()):
    top, bottom = hex_color(top), hex_color(bottom)

    def shade(u, v):
        col = mix(top, bottom, smoothstep(0, 9.0, v))
        for sx, sy, r in sparkles:
            k = math.hypot(u - sx, v - sy) / r
            if k < 1:
                col = mix(col, WHITE, (1 - k) ** 2 * 0.55)
        return col + (1.0,)
    return shade


def strawberry():
    body = strawberry_body(5.5, 2.0, 8.7, 3.0)
    seeds = [Layer(ellipse(x, y, 0.13, 0.2), '#FFE58A', gloss=0.2, outline=0.2)
             for x, y in [(4.0, 3.6), (5.5, 3.4), (7.0, 3.6), (3.6, 5.0), (4.8, 4.8),
                          (6.2, 4.8), (7.4, 5.0), (4.4, 6.3), (5.5, 6.1), (6.6, 6.3),
                          (5.0, 7.5), (6.0, 7.5)]]
    leaves = union(ellipse(4.2, 2.2, 1.5, 0.55), ellipse(6.8, 2.2, 1.5, 0.55),
                   ellipse(5.5, 1.9, 0.9, 0.9))
    stem = box(5.5, 1.0, 0.28, 0.75, 0.25)
    return ([Layer(stem, '#3E9E4F'), Layer(body, '#F0455C'), *seeds, Layer(leaves, '#4CC35E')],
            9, sky_backdrop('#FFE3EC', '#FFF6D9', [(1.6, 1.5, 1.4), (9.5, 6.8, 1.6)]))


def fish():
    body = ellipse(4.9, 3.6, 3.3, 2.05)
    tail = lambda u, v: max(abs(v - 3.6) - (u - 7.6) * 0.8 - 0.2, u - 9.9, 7.8 - u)  # noqa: E731
    fin = ellipse(5.0, 1.5, 1.4, 0.6)
    belly = ellipse(4.6, 4.5, 2.2, 0.8)
    eye = circle(2.6, 3.0, 0.55)
    pupil = circle(2.5, 3.05, 0.28)
    return ([Layer(tail, '#FF9F43'), Layer(fin, '#FF9F43'), Layer(body, '#2E86DE'),
             Layer(belly, '#8FD3FF', gloss=0.2), Layer(eye, '#FFFFFF', gloss=0.1),
             Layer(pupil, '#24304A', gloss=0.5, outline=0.0)],
            7, sky_backdrop('#C9F1FF', '#5EC8F2', [(9.3, 1.3, 0.9), (1.2, 6.0, 0.7), (8.3, 6.2, 0.5)]))


def moon_and_star():
    moon = cut(circle(4.2, 4.4, 3.6), circle(6.0, 3.5, 3.0))
    little = star(8.4, 6.9, 1.7, 0.55)
    return ([Layer(moon, '#FFD32A'), Layer(little, '#D2DAE2')],
            9, sky_backdrop('#3B2E9E', '#7A6CF0', [(9.2, 1.6, 0.5), (6.8, 1.0, 0.35),
                                                   (1.5, 8.2, 0.4), (9.8, 3.8, 0.3)]))


PLACES = {101: strawberry, 102: fish, 103: moon_and_star}


def draw_place(folder, place_no):
    layers, rows, backdrop = PLACES[place_no]()
    width, height = COLUMNS * CELL, rows * CELL
    write_png(os.path.join(folder, 'place_%d.png' % place_no), width, height,
              render(width, height, picture_shader(layers, CELL)))
    write_png(os.path.join(folder, 'place_%d_scene.png' % place_no), width, height,
              render(width, height, picture_shader(layers, CELL, backdrop=backdrop)))


# ---------------------------------------------------------------- friends --
# Portrait units: the portrait is 10 units wide, the head centred at (5, 5.4).
def ears(kind, colour, inner):
    if kind == 'long':      # rabbit
        return [Layer(ellipse(3.6, 2.0, 0.8, 2.0), colour), Layer(ellipse(6.4, 2.0, 0.8, 2.0), colour),
                Layer(ellipse(3.6, 2.2, 0.38, 1.4), inner, gloss=0.1),
                Layer(ellipse(6.4, 2.2, 0.38, 1.4), inner, gloss=0.1)]
    if kind == 'round':     # bear, hamster, seal pup
        return [Layer(circle(2.7, 3.0, 1.05), colour), Layer(circle(7.3, 3.0, 1.05), colour),
                Layer(circle(2.7, 3.0, 0.55), inner, gloss=0.1),
                Layer(circle(7.3, 3.0, 0.55), inner, gloss=0.1)]
    if kind == 'pointy':    # cat, fox
        def tri(cx, lean):
            return lambda u, v: max(v - 4.2, abs(u - cx - (4.2 - v) * lean) - (v - 1.0) * 0.45)
        return [Layer(tri(3.0, -0.12), colour), Layer(tri(7.0, 0.12), colour)]
    if kind == 'tufts':     # owl
        return [Layer(ellipse(3.0, 2.6, 0.6, 1.1), colour), Layer(ellipse(7.0, 2.6, 0.6, 1.1), colour)]
    return []


def friend(fur, inner, ear_kind, snout, muzzle=None, mask=None, cheeks='#FF8FA3'):
    layers = ears(ear_kind, fur, inner)
    layers.append(Layer(ellipse(5.0, 5.6, 3.3, 3.0), fur))
    if mask:
        layers.append(Layer(ellipse(5.0, 6.3, 2.4, 2.0), mask, gloss=0.15))
    if muzzle:
        layers.append(Layer(ellipse(5.0, 6.7, 1.35, 0.95), muzzle, gloss=0.2))
    for ex in (3.8, 6.2):
        layers.append(Layer(ellipse(ex, 5.3, 0.42, 0.5), '#2A2140', gloss=0.0, outline=0.0))
        layers.append(Layer(circle(ex - 0.13, 5.12, 0.14), '#FFFFFF', flat=True))
        layers.append(Layer(ellipse(ex + (-0.75 if ex < 5 else 0.75), 6.25, 0.55, 0.32), cheeks,
                            flat=True, alpha=0.55))
    if snout == 'nose':
        layers.append(Layer(ellipse(5.0, 6.25, 0.36, 0.26), '#3A2A3A', gloss=0.6, outline=0.0))
    elif snout == 'beak':
        beak = lambda u, v: max(v - 6.9, abs(u - 5.0) - (6.9 - v) * 0.55 - 0.02, 5.95 - v)  # noqa: E731
        layers.append(Layer(beak, '#FFB020', gloss=0.4))
    return layers


def portrait_backdrop(colour):
    base = hex_color(colour)

    def shade(u, v):
        d = sd_circle(u, v, 5.0, 5.0, 4.85)
        a = 1 - smoothstep(-0.03, 0.03, d)
        col = mix(mix(base, WHITE, 0.35), base, clamp(v / 10))
        col = mix(col, WHITE, smoothstep(-0.45, 0, d) * 0.45)
        return col + (a,)
    return shade


# workId -> (backdrop, fur, inner ear, ears, snout, muzzle, mask); their names are the pack's
FRIENDS = {
    '101_1_001': ('#FFD6E0', '#FFFFFF', '#FFB3C6', 'long', 'nose', '#FFF3F6', None),
    '101_1_002': ('#FFF1B8', '#FFD84D', '#FFD84D', None, 'beak', None, None),
    '101_1_003': ('#FFE2C4', '#F4B37A', '#FFD6E0', 'round', 'nose', '#FFF1E0', None),
    '102_1_001': ('#CDEFFF', '#C9D6E3', '#C9D6E3', None, 'nose', '#F2F6FA', None),
    '102_1_002': ('#BFE6FF', '#2F3A56', '#2F3A56', None, 'beak', None, '#FFFFFF'),
    '102_1_003': ('#D7F5E9', '#B98A5E', '#E8C4A0', 'round', 'nose', '#EBD3B8', None),
    '103_1_001': ('#D9D2FF', '#9C7B5B', '#9C7B5B', 'tufts', 'beak', None, '#E9DCC8'),
    '103_1_002': ('#E3DAFF', '#A9A9C8', '#FFC2D4', 'pointy', 'nose', '#F4F4FA', None),
    '103_1_003': ('#FFE0CC', '#FF8A3D', '#FF8A3D', 'pointy', 'nose', '#FFF6EE', None),
}


def draw_friend(folder, work_id):
    back, fur, inner, ear_kind, snout, muzzle, mask = FRIENDS[work_id]
    layers = friend(fur, inner, ear_kind, snout, muzzle, mask)
    scale = PORTRAIT / 10
    shader = picture_shader(layers, scale, backdrop=portrait_backdrop(back))
    write_png(os.path.join(folder, 'work_%s.png' % work_id), PORTRAIT, PORTRAIT,
              render(PORTRAIT, PORTRAIT, shader))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join('content', 'generate', 'art')
    only = set(sys.argv[2:])
    os.makedirs(folder, exist_ok=True)
    for place_no in PLACES:
        if not only or str(place_no) in only:
            draw_place(folder, place_no)
    for work_id in FRIENDS:
        if not only or work_id in only:
            draw_friend(folder, work_id)


if __name__ == '__main__':
    main()
