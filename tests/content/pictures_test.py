#!/usr/bin/env python3
"""The pack generator's picture cutting and thumbnails (content/generate/pictures.py)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'content', 'generate'))
import pictures  # noqa: E402

CELL = 4


def picture(cells, rows):
    """An image 11 cells wide; cells maps (row, col) to (rgba, covered pixels of 16)."""
    lines = [bytearray(11 * CELL * 4) for _ in range(rows * CELL)]
    for (row, col), (rgba, covered) in cells.items():
        for n in range(covered):
            y, x = row * CELL + n // CELL, col * CELL + n % CELL
            lines[y][x * 4:x * 4 + 4] = bytes(rgba)
    return pictures.Image(11 * CELL, rows * CELL, lines)


class CutIntoBlocks(unittest.TestCase):
    def test_cells_become_blocks_by_cover_and_share_near_colours(self):
        red, near_red, blue = (220, 40, 60, 255), (200, 50, 70, 255), (30, 90, 220, 255)
        image = picture({(1, 0): (red, 16), (1, 1): (red, 16), (1, 2): (red, 8),  # half: a block
                         (1, 3): (red, 7),                                       # less: none
                         (1, 4): (near_red, 16), (1, 5): (blue, 16),
                         (2, 10): (blue, 16)}, rows=4)
        board = pictures.cut_into_blocks(image)
        # The empty first and last rows are left out.
        self.assertEqual(board['rows'], ['aaa.ab.....', '..........b'])
        self.assertEqual(pictures.block_count(board), 6)
        self.assertEqual(board['palette']['b'], '#1E5ADC')
        # The palette colour is the mean of the blocks it stands for.
        self.assertEqual(board['palette']['a'], '#D72A3E')

    def test_a_picture_not_eleven_cells_wide_is_refused(self):
        with self.assertRaises(ValueError):
            pictures.cut_into_blocks(pictures.Image(10 * CELL, CELL, [bytearray(40 * 4)] * CELL))


class Thumbnail(unittest.TestCase):
    def test_pixels_are_averaged_by_their_alpha(self):
        image = pictures.Image(2, 2, [bytearray([200, 0, 0, 255, 0, 0, 255, 0]),
                                      bytearray(8)])
        small = pictures.thumbnail(image, 1)
        # The transparent blue does not tint the red; the cover is a quarter.
        self.assertEqual(bytes(small.rows[0]), bytes([200, 0, 0, 64]))

    def test_a_written_picture_reads_back(self):
        image = picture({(0, 3): ((10, 20, 30, 255), 16)}, rows=1)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'picture.png')
            with open(path, 'wb') as f:
                f.write(pictures.png_bytes(image))
            again = pictures.read_png(path)
        self.assertEqual([bytes(r) for r in again.rows], [bytes(r) for r in image.rows])


if __name__ == '__main__':
    unittest.main()
