"""Reading the art generator's pictures, cutting a place's picture into the
picture board's blocks, and making thumbnails. Standard library only."""
import struct
import zlib

BOARD_COLUMNS = 11
BOARD_ROWS = 11
# A cell becomes a block when the picture covers at least this much of it.
BLOCK_COVER = 0.5
# Block colours closer than this (RGB distance) share one palette colour.
PALETTE_MERGE = 60
PALETTE_KEYS = "abcdefghijklmnopqrstuvwxyz"


class Image:
    """Straight RGBA pixels, rows top first."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        i = x * 4
        return tuple(self.rows[y][i:i + 4])


def read_png(path):
    """8-bit RGBA PNGs (what the art generators write), every filter type."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError("%s: only 8-bit RGBA is read" % path)
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride, rows, previous, i = width * 4, [], bytearray(width * 4), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        unfilter(kind, line, previous)
        rows.append(line)
        previous = line
    return Image(width, height, rows)


def unfilter(kind, line, previous):
    for x in range(len(line)):
        a = line[x - 4] if x >= 4 else 0
        b = previous[x]
        c = previous[x - 4] if x >= 4 else 0
        if kind == 1:
            line[x] = (line[x] + a) & 255
        elif kind == 2:
            line[x] = (line[x] + b) & 255
        elif kind == 3:
            line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def cell_colour(image, cell, row, col):
    """The cell's coverage (0..1) and its alpha-weighted mean colour."""
    total, weighted = 0, [0, 0, 0]
    for y in range(row * cell, (row + 1) * cell):
        for x in range(col * cell, (col + 1) * cell):
            r, g, b, a = image.pixel(x, y)
            total += a
            weighted[0] += r * a
            weighted[1] += g * a
            weighted[2] += b * a
    cover = total / (cell * cell * 255)
    colour = tuple(round(w / total) if total else 0 for w in weighted)
    return cover, colour


def cut_into_blocks(image):
    """The picture board of a picture BOARD_COLUMNS cells wide: {"palette", "rows"}
    in the pack's form, empty rows above and below left out."""
    cell = image.width // BOARD_COLUMNS
    if cell * BOARD_COLUMNS != image.width or image.height % cell:
        raise ValueError("a place picture must be a whole number of %d-cell rows" % BOARD_COLUMNS)
    palette, rows = [], []
    for row in range(image.height // cell):
        text = ""
        for col in range(BOARD_COLUMNS):
            cover, colour = cell_colour(image, cell, row, col)
            text += palette_key(palette, colour) if cover >= BLOCK_COVER else "."
        rows.append(text)
    while rows and set(rows[0]) == {"."}:
        rows.pop(0)
    while rows and set(rows[-1]) == {"."}:
        rows.pop()
    if len(rows) > BOARD_ROWS:
        raise ValueError("a place picture holds at most %d rows of blocks" % BOARD_ROWS)
    return {"palette": {PALETTE_KEYS[i]: "#%02X%02X%02X" % tuple(round(c) for c in mean)
                        for i, (mean, _) in enumerate(palette)},
            "rows": rows}


def palette_key(palette, colour):
    """The key of the palette colour near `colour`; a new one when none is.
    Each palette colour is the running mean of the blocks it stands for."""
    for i, (mean, count) in enumerate(palette):
        if sum((m - c) ** 2 for m, c in zip(mean, colour)) <= PALETTE_MERGE ** 2:
            palette[i] = (tuple((m * count + c) / (count + 1) for m, c in zip(mean, colour)),
                          count + 1)
            return PALETTE_KEYS[i]
    palette.append((colour, 1))
    return PALETTE_KEYS[len(palette) - 1]


def block_count(picture):
    return sum(len(row) - row.count(".") for row in picture["rows"])


def thumbnail(image, width):
    """The picture scaled down to `width` (height in proportion) by averaging
    the pixels each thumbnail pixel covers (alpha-weighted)."""
    height = max(1, round(image.height * width / image.width))
    rows = []
    for ty in range(height):
        y0, y1 = ty * image.height // height, max((ty + 1) * image.height // height, ty * image.height // height + 1)
        row = bytearray()
        for tx in range(width):
            x0, x1 = tx * image.width // width, max((tx + 1) * image.width // width, tx * image.width // width + 1)
            total, weighted, n = 0, [0, 0, 0], 0
            for y in range(y0, y1):
                line = image.rows[y]
                for x in range(x0, x1):
                    r, g, b, a = line[x * 4:x * 4 + 4]
                    total += a
                    weighted[0] += r * a
                    weighted[1] += g * a
                    weighted[2] += b * a
                    n += 1
            colour = [round(w / total) if total else 0 for w in weighted]
            row.extend(colour + [round(total / n)])
        rows.append(row)
    return Image(width, height, rows)


def png_bytes(image):
    raw = bytearray()
    for row in image.rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
