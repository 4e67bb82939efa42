"""The board and the pieces: board cells "Map (1..64)" and the piece
templates "03_MiniGame/Blocks/Shape N", from one set of measures so that the
cell numbers, spacings and trigger areas always agree.

World units: the camera shows 640 units of height; the slots sit at y = -225.
"""

CELL_PITCH = 5.6           # board and piece cells, before the screen scale
CELL_TRIGGER = 5.5         # a hair smaller than the pitch: one cell per piece cell
PIECE_PROBE = 0.05         # a piece cell's area is a point at its centre
BOARD_Y = 40
CAMERA_SIZE = 320
PIECE_PRESS_AREA = [30, 32]  # local units; about one slot wide at resting scale

# Offsets of shapes 1..39 in a grid five cells wide.
SHAPES = {
    1: [0], 2: [0, 1], 3: [0, 5], 4: [0, 6], 5: [1, 5], 6: [0, 5, 10], 7: [0, 1, 2],
    8: [2, 6, 10], 9: [0, 6, 12], 10: [0, 1, 2, 5, 6, 7, 10, 11, 12], 11: [0, 1, 5, 6],
    12: [0, 1, 2, 3], 13: [0, 5, 10, 15], 14: [0, 1, 2, 3, 4], 15: [0, 5, 10, 15, 20],
    16: [2, 7, 10, 11, 12], 17: [0, 1, 2, 7, 12], 18: [0, 1, 2, 5, 10], 19: [0, 5, 10, 11, 12],
    20: [0, 5, 6], 21: [0, 1, 5], 22: [0, 1, 6], 23: [1, 5, 6], 24: [1, 6, 10, 11],
    25: [0, 5, 10, 11], 26: [0, 1, 2, 7], 27: [0, 1, 5, 10], 28: [0, 5, 6, 7], 29: [2, 5, 6, 7],
    30: [0, 1, 6, 11], 31: [0, 1, 2, 5], 32: [1, 5, 6, 7], 33: [1, 5, 6, 11], 34: [0, 1, 2, 6],
    35: [0, 5, 6, 10], 36: [1, 2, 5, 6], 37: [0, 1, 6, 7], 38: [0, 5, 6, 11], 39: [1, 5, 6, 10],
}


def r(v):
    return round(v, 4)


def sprite_renderer(order, color=None):
    c = {"type": "SpriteRenderer", "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def board_cell(n):
    row, col = (n - 1) // 8, (n - 1) % 8
    return {
        "name": "Map (%d)" % n,
        "transform": {"position": [r((col - 3.5) * CELL_PITCH), r((3.5 - row) * CELL_PITCH), 0]},
        "components": [
            {"type": "MapBlock", "blockName": n},
            sprite_renderer(1),
            {"type": "BoxCollider2D", "size": [CELL_TRIGGER, CELL_TRIGGER], "isTrigger": True},
            {"type": "CellSprites"},
        ],
        "children": [
            {"name": "Square", "transform": {"scale": 2}, "components": [sprite_renderer(2)]},
        ],
    }


def piece_template(shape_id):
    offsets = SHAPES[shape_id]
    cols = [v % 5 for v in offsets]
    rows = [v // 5 for v in offsets]
    # Cells are centred on the piece's origin, so a piece sits in the middle of its slot.
    cx = (min(cols) + max(cols)) / 2
    cy = (min(rows) + max(rows)) / 2
    cells = []
    for i, v in enumerate(offsets):
        x, y = (v % 5 - cx) * CELL_PITCH, -(v // 5 - cy) * CELL_PITCH
        cells.append({
            "name": "Block %d" % i,
            "transform": {"position": [r(x), r(y), 0]},
            "components": [
                {"type": "SoleBlock"},
                sprite_renderer(5),
                {"type": "BoxCollider2D", "size": [PIECE_PROBE, PIECE_PROBE], "isTrigger": False},
                {"type": "CellSprites"},
            ],
            "children": [
                {"name": "Shadow", "active": False, "transform": {"position": [0, -0.9, 0]},
                 "components": [sprite_renderer(4, "#1A103C55")]},
                {"name": "Target", "transform": {"scale": 2}, "components": [sprite_renderer(6)]},
            ],
        })
    return {
        "name": "Shape %d" % shape_id,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "BlockBehavior"},
            {"type": "BoxCollider2D", "size": PIECE_PRESS_AREA, "isTrigger": False},
        ],
        "children": cells,
    }
