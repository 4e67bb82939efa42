"""Draws the built-in profile pictures: round faces in the game's palette.

Run from the checkout's top folder: python3 tools/art/make_profile_art.py
Writes assets/resources/Item/Profile/NNN.png for the built-in pictures (1, 2)
and the profile items of the catalogue (11..17).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_puzzle_art import clamp, hex_color, mix, over, render, sd_circle, smoothstep, write_png  # noqa: E402

SIZE = 256

# Face colour, background top, background bottom, cheek colour.
PROFILES = {
    1: ('#FFD166', '#7A6CF0', '#3B2E9E', '#FF8FA3'),
    2: ('#8FE3CF', '#5AA9E6', '#2E5C8A', '#FF8FA3'),
    11: ('#FF9F6E', '#FFD6A5', '#F08A5D', '#FF5D73'),
    12: ('#B8E986', '#6FCF97', '#2F8F5B', '#FF8FA3'),
    13: ('#A0C4FF', '#BDB2FF', '#6A5ACD', '#FF8FA3'),
    14: ('#FFADAD', '#FFC6FF', '#C77DFF', '#FF5D73'),
    15: ('#FDFFB6', '#9BF6FF', '#48BFE3', '#FF8FA3'),
    16: ('#E0E0E0', '#4A4A5A', '#22222E', '#FF8FA3'),
    17: ('#FFC078', '#8A2E3A', '#4A1620', '#FF5D73'),
}


def face_shader(face, top, bottom, cheek):
    c = SIZE / 2

    def shade(x, y):
        # Round badge with a vertical gradient and a soft rim.
        d = sd_circle(x, y, c, c, c - 4)
        badge_alpha = 1 - smoothstep(-1.5, 1.5, d)
        base = mix(top, bottom, clamp(y / SIZE))
        rim = smoothstep(-10, 0, d) * 0.25
        pixel = (*mix(base, (1, 1, 1), rim), badge_alpha)
        # The face: a disc with a shine at its top left.
        fd = sd_circle(x, y, c, c + 10, 78)
        fa = 1 - smoothstep(-1.5, 1.5, fd)
        shine = clamp(1 - math.hypot(x - (c - 30), y - (c - 30)) / 70) * 0.35
        pixel = over(pixel, (*mix(face, (1, 1, 1), shine), fa))
        # Eyes, cheeks and a smile.
        for ex in (c - 28, c + 28):
            ea = 1 - smoothstep(-1.2, 1.2, sd_circle(x, y, ex, c, 10))
            pixel = over(pixel, (0.16, 0.13, 0.24, ea))
            glint = 1 - smoothstep(-1, 1, sd_circle(x, y, ex - 3, c - 4, 3))
            pixel = over(pixel, (1, 1, 1, glint))
            ca = (1 - smoothstep(-6, 6, sd_circle(x, y, ex + (-10 if ex < c else 10), c + 26, 12))) * 0.55
            pixel = over(pixel, (*cheek, ca))
        ring = abs(math.hypot(x - c, y - (c + 14)) - 26) - 4
        below = smoothstep(c + 24, c + 30, y)
        sa = (1 - smoothstep(-1.2, 1.2, ring)) * below
        pixel = over(pixel, (0.16, 0.13, 0.24, sa))
        return pixel

    return shade


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'resources')
    folder = os.path.join(root, 'Item', 'Profile')
    for number, colours in PROFILES.items():
        face, top, bottom, cheek = (hex_color(h) for h in colours)
        rows = render(SIZE, SIZE, face_shader(face, top, bottom, cheek))
        write_png(os.path.join(folder, '%03d.png' % number), SIZE, SIZE, rows)


if __name__ == '__main__':
    main()
