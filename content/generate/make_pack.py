#!/usr/bin/env python3
"""Writes the generated parts of the content pack: the places with their pictures, the
puzzles, the item catalogue, the file list and the placeholder pictures and skin archives.

The hand-written parts (pack.json, schedules.json, rewards, adverts, works) are not touched.
Run from anywhere: python3 content/generate/make_pack.py
"""
import io
import json
import os
import struct
import zipfile
import zlib

PACK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = os.path.join(PACK, "files")

# ---------------------------------------------------------------- pictures of the places

PLACES = [
    {
        "placeNo": 101, "name": "딸기 농장", "backgroundImg": 201,
        "palette": {"g": "#4CAF50", "r": "#E53950", "w": "#FFF3C4"},
        "rows": ["....g......",
                 "...ggg.....",
                 "..rrrrr....",
                 "..rwrwr....",
                 "...rrr.....",
                 "....r......"],
    },
    {
        "placeNo": 102, "name": "푸른 바닷가", "backgroundImg": 202,
        "palette": {"b": "#2E86DE", "w": "#FFFFFF", "o": "#FF9F43"},
        "rows": ["..bbbb...o.",
                 ".bwbbbb.oo.",
                 ".bbbbbbbbo.",
                 "..bbbb...o."],
    },
    {
        "placeNo": 103, "name": "반짝이는 밤하늘", "backgroundImg": 203,
        "palette": {"y": "#FFD32A", "s": "#D2DAE2"},
        "rows": ["...yyy.....",
                 "..yy.......",
                 "..y........",
                 "..yy.......",
                 "...yyy.....",
                 ".......s...",
                 "......sss..",
                 ".......s..."],
    },
]

# ---------------------------------------------------------------- puzzle boards
# "." empty, "a".."g" colours 1..7, "1".."6" target kinds.

SCORE_MAPS = [
    ["........"] * 8,
    ["aa....bb", "a......b", "........", "........",
     "........", "........", "c......d", "cc....dd"],
    ["........", "........", "........", "........",
     "a.......", "aa......", "aaa.....", "aaaa...."],
    [".bbbbbb.", "b......b", "b......b", "........",
     "........", "b......b", "b......b", ".bbbbbb."],
    ["........", "........", "c.c.c.c.", "........",
     "........", ".d.d.d.d", "........", "........"],
    ["........", "........", "..ee....", "..eeee..",
     "..eeee..", "....ee..", "........", "........"],
    ["........", "........", "........", "fffffff.",
     "........", "........", ".ggggggg", "........"],
    ["a.......", ".b......", "..c.....", "...d....",
     "....e...", ".....f..", "......g.", "........"],
]

TARGET_MAPS = [
    (["........", "........", "..1..1..", "........",
      "........", "..1..1..", "........", "........"], [4, 0, 0, 0, 0, 0]),
    (["aa....aa", "a.2..2.a", "........", "...33...",
      "...33...", "........", "a.2..2.a", "aa....aa"], [0, 4, 4, 0, 0, 0]),
    (["........", "........", "........", "........",
      "4.......", "a4......", "aa4.....", "aaa4...."], [0, 0, 0, 4, 0, 0]),
    (["........", ".5....5.", "........", "..bbbb..",
      "..bbbb..", "........", ".6....6.", "........"], [0, 0, 0, 0, 3, 3]),
    (["1......2", "........", "..cccc..", "..c..c..",
      "..c..c..", "..cccc..", "........", "3......1"], [3, 2, 2, 0, 0, 0]),
]

# Extra levels: [score, 5-combos, clears of 4+ lines, perfect clears, drops to survive].
EXTRA_LEVELS = [
    (["a..bb..c", "a......c", "........", ".dd..ee.",
      ".dd..ee.", "........", "f......g", "f..gg..g"], [0, 0, 0, 0, 25]),
    (["........", "........", "c.c.c.c.", "........",
      "........", ".d.d.d.d", "........", "........"], [250, 0, 0, 0, 0]),
    # A long bar down the open column clears four rows at once and empties the board.
    (["........", "........", "........", "........",
      "aaaaaaa.", "bbbbbbb.", "ccccccc.", "ddddddd."], [0, 0, 1, 1, 0]),
    (["........", "........", "........", "........",
      "........", "........", "........", "eeeee..."], [0, 0, 0, 1, 0]),
]

# Rows one cell short of full, to be cleared one after another for a long combo.
COMBO_LEVEL = ([".aaaaaaa", "b.bbbbbb", "cc.ccccc", "ddd.dddd",
                "........", "........", "........", "........"], [0, 1, 0, 0, 30])

# The order of puzzle kinds within a place: S score, T targets, E extra.
PATTERN = "SSTSTE"


def shift_colours(rows, by):
    def shift(ch):
        if "a" <= ch <= "g":
            return chr((ord(ch) - ord("a") + by) % 7 + ord("a"))
        return ch
    return ["".join(shift(c) for c in row) for row in rows]


def make_puzzles():
    puzzles, places = [], []
    for place_index, place in enumerate(PLACES):
        blocks = sum(len(row) - row.count(".") for row in place["rows"])
        numbers = []
        counters = {"S": 0, "T": 0, "E": 0}
        for i in range(blocks):
            number = (place_index + 1) * 100 + i + 1
            kind = PATTERN[i % len(PATTERN)]
            n = counters[kind]
            counters[kind] += 1
            last = i == blocks - 1
            if kind == "S":
                rows = SCORE_MAPS[(n + place_index) % len(SCORE_MAPS)]
                goal = [80 + 15 * i + 40 * place_index]
                ptype = 0
            elif kind == "T":
                rows, goal = TARGET_MAPS[(n + place_index) % len(TARGET_MAPS)]
                goal = [g + (place_index if g else 0) for g in goal]
                ptype = 1
            else:
                rows, goal = EXTRA_LEVELS[(n + place_index) % len(EXTRA_LEVELS)]
                ptype = 2
            if last and place_index == len(PLACES) - 1:
                rows, goal, ptype = COMBO_LEVEL[0], COMBO_LEVEL[1], 2
            puzzles.append({"puzzleNo": number, "type": ptype,
                            "map": shift_colours(rows, i), "goal": list(goal)})
            numbers.append(number)
        places.append({"placeNo": place["placeNo"], "type": 1, "name": place["name"],
                       "backgroundImg": place["backgroundImg"], "puzzles": numbers,
                       "picture": {"palette": place["palette"], "rows": place["rows"]}})
    return puzzles, places

# ---------------------------------------------------------------- item catalogue


def item(no, type_, name, amount, upload, explanation, download=None, **extra):
    entry = {"itemNo": no, "type": type_, "name": name, "amount": amount, "uploadNo": upload,
             "downloadNo": download if download is not None else upload,
             "explanation": explanation}
    entry.update(extra)
    return entry


def make_items():
    items = [
        # The five built-in items, exactly as the game carries them.
        item(1, 0, "강아지", 1, 45, "기본 프로필 이미지"),
        item(3, 2, "페버", -1, 43, "하트무제한시작"),
        item(4, 3, "코인", -1, 43, "코인 아이템"),
        item(8005, 5, "봄", 1, 97, "퍼즐 배경 이미지"),
        item(8007, 4, "기본", 1, 103, "블록 스킨", download=10000),
        item(2, 0, "고양이", 1, 46, "기본 프로필 이미지"),
        item(5, 6, "랭킹 도전권", -1, 44, "랭킹 모드 도전권"),
    ]
    profiles = ["슬퍼요", "할 수 있어!", "귀여워", "가자!", "사랑스러워", "챔피언", "맛있어!"]
    for i, name in enumerate(profiles):
        items.append(item(11 + i, 0, name, 500 + 100 * i, 51 + i, "프로필 이미지"))
    for no, name, price, upload in [(8009, "여름", 1000, 107), (8010, "가을", 1000, 108),
                                    (8011, "겨울", 1500, 109), (8015, "화산", 2500, 110),
                                    (8021, "우주", 3000, 111)]:
        items.append(item(no, 5, name, price, upload, "퍼즐 배경 이미지"))
    for no, name, price, upload, download in [(8008, "얼음", 2000, 104, 10001),
                                              (8014, "마그마", 3000, 105, 10002),
                                              (8020, "클래식", 4000, 106, 10003)]:
        items.append(item(no, 4, name, price, upload, "블록 스킨", download=download))
    for no, count, price, upload in [(501, 1, 300, 121), (503, 3, 800, 122), (505, 5, 1200, 123)]:
        items.append(item(no, 6, "하트 %d개" % count, price, upload, "하트 %d개를 받아요" % count))
    for no, count, price, upload in [(601, 1, 300, 124), (603, 3, 800, 125), (605, 5, 1200, 126)]:
        items.append(item(no, 6, "랭킹 도전권 %d장" % count, price, upload,
                          "랭킹 도전권 %d장을 받아요" % count))
    for no, coins, won, upload in [(701, 100, 1200, 131), (702, 250, 2500, 132),
                                   (703, 700, 5900, 133), (704, 1500, 11000, 134),
                                   (705, 3500, 25000, 135), (706, 7000, 49000, 136)]:
        items.append(item(no, 8, "코인 %d개" % coins, won, upload, "코인 %d개 묶음" % coins))
    for no, discount, price, upload in [(8001, 2000, 2000, 141), (8002, 3000, 3000, 142),
                                        (8003, 4000, 4000, 143), (8004, 5000, 5000, 144),
                                        (7777, 1000, 1000, 145), (7778, 10000, 10000, 146),
                                        (7779, 30000, 30000, 147), (7780, 50000, 50000, 148)]:
        items.append(item(no, 7, "%d원 할인 쿠폰" % discount, price, upload,
                          "파트너 쇼핑몰에서 쓸 수 있는 할인 쿠폰",
                          discount=discount, validDays=30))
    return items

# ---------------------------------------------------------------- placeholder files


def png(width, height, rgba):
    """A solid picture with a one-pixel darker frame; the art generators replace these."""
    frame = tuple(max(0, c - 60) for c in rgba[:3]) + (rgba[3],)
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            edge = x in (0, width - 1) or y in (0, height - 1)
            raw.extend(frame if edge else rgba)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


BLOCK_COLOURS = ["#9E9E9E", "#E53950", "#FF9F43", "#FFD32A", "#4CAF50", "#2E86DE",
                 "#5F27CD", "#FF6B9A"]


def skin_archive(tint):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as zipped:
        class Fixed:
            """Entries carry a fixed date so the archive is the same at every run."""
            @staticmethod
            def writestr(name, data):
                info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                zipped.writestr(info, data)
        archive = Fixed
        for i in range(15):
            base = hex_colour(BLOCK_COLOURS[i % 8])
            colour = tuple(min(255, (c + t) // 2) for c, t in zip(base[:3], tint)) + (255,)
            archive.writestr("BlockColor_%02d.png" % i, png(50, 50, colour))
        archive.writestr("Board.png", png(100, 100, tint + (255,)))
        for i in range(1, 7):
            archive.writestr("TargetInner_%02d.png" % i,
                             png(80, 80, hex_colour(BLOCK_COLOURS[i])))
        line = ",".join("#%02X%02X%02XFF" % tint for _ in range(7))
        archive.writestr("ComboColor.txt", "\n".join([line] * 4))
    return out.getvalue()


def make_files(items, places):
    os.makedirs(FILES, exist_ok=True)
    files = []
    uploads = sorted({i["uploadNo"] for i in items} | {p["backgroundImg"] for p in places})
    for n, upload in enumerate(uploads):
        name = "%d.png" % upload
        colour = hex_colour(BLOCK_COLOURS[n % 8])
        with open(os.path.join(FILES, name), "wb") as f:
            f.write(png(64, 64, colour))
        files.append({"uploadNo": upload, "file": name})
    for download, tint in [(10001, (170, 220, 255)), (10002, (255, 110, 60)),
                           (10003, (200, 200, 200))]:
        name = "%d.zip" % download
        with open(os.path.join(FILES, name), "wb") as f:
            f.write(skin_archive(tint))
        files.append({"uploadNo": download, "file": name})
    return files


def write(name, value):
    with open(os.path.join(PACK, name), "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    puzzles, places = make_puzzles()
    items = make_items()
    write("puzzles.json", puzzles)
    write("places.json", places)
    write("items.json", items)
    write("files.json", make_files(items, places))


if __name__ == "__main__":
    main()
