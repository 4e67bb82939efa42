#!/usr/bin/env python3
"""Writes the generated parts of the content pack: the places with their pictures
cut into the picture board's blocks, the puzzles in the order the level tuner
gives them, the animal friends (works), the item catalogue, the file list, the
pictures and thumbnails, the item pictures the game's art already draws
(profiles, hearts, coins, rank tickets) and placeholders for the rest of the
items' pictures and the skin archives.

The hand-written parts (pack.json, schedules.json, rewards, adverts) are not touched.
Pictures come from tools/art/make_content_art.py (committed under art/); the
tuner is qx-sim of a native build (docs/simulator.md).

    python3 content/generate/make_pack.py [--sim build/release/tools/sim/qx-sim]
"""
import argparse
import io
import json
import os
import struct
import sys
import zipfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels as level_design  # noqa: E402
import pictures  # noqa: E402
import tuning  # noqa: E402

GENERATE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(GENERATE)
ROOT = os.path.dirname(PACK)
FILES = os.path.join(PACK, "files")
ART = os.path.join(GENERATE, "art")
REPORT = os.path.join(ROOT, "docs", "level-curve.md")
PLOTS = os.path.join(ROOT, "docs", "level-curve")

PLACE_THUMBNAIL_WIDTH = 176
WORK_THUMBNAIL_WIDTH = 96

# ---------------------------------------------------------------- places and friends

PLACES = [
    # placeNo, name, picture upload (the picture on its backdrop), thumbnail upload
    (101, "딸기 농장", 201, 211),
    (102, "푸른 바닷가", 202, 212),
    (103, "반짝이는 밤하늘", 203, 213),
]

# workId: title, explanation; each place's friends are brought home in this order.
WORKS = {
    101: [("101_1_001", "토끼 콩이", "딸기밭을 깡총깡총 뛰어다녀요"),
          ("101_1_002", "병아리 삐약이", "딸기 꽃 사이에서 낮잠을 자요"),
          ("101_1_003", "햄스터 볼볼이", "볼 가득 딸기를 담아 와요")],
    102: [("102_1_001", "물범 몽실이", "파도 위에서 둥실둥실 떠 있어요"),
          ("102_1_002", "펭귄 뒤뚱이", "모래사장을 뒤뚱뒤뚱 걸어요"),
          ("102_1_003", "곰 모래", "조개껍데기를 모으는 게 취미예요")],
    103: [("103_1_001", "부엉이 별님", "밤하늘의 별을 하나하나 세어요"),
          ("103_1_002", "고양이 달콩", "달빛 아래에서 꾸벅꾸벅 졸아요"),
          ("103_1_003", "여우 반짝", "꼬리 끝에 별가루가 묻어 있어요")],
}
WORK_IMAGE_FIRST = 301       # the friends' pictures, in WORKS order
WORK_THUMBNAIL_FIRST = 321   # and their thumbnails


# Item pictures that the game's own art already draws (tools/art), by upload number.
ASSETS = os.path.join(ROOT, "assets", "resources")
ITEM_PICTURES = {
    43: "00_Common/Icon/Coin.png", 44: "00_Common/Icon/RankTicket.png",
    45: "Item/Profile/001.png", 46: "Item/Profile/002.png",
    **{51 + i: "Item/Profile/%03d.png" % (11 + i) for i in range(7)},
    **{upload: "00_Common/Icon/Heart.png" for upload in (121, 122, 123)},
    **{upload: "00_Common/Icon/RankTicket.png" for upload in (124, 125, 126)},
    **{upload: "00_Common/Icon/Coin.png" for upload in range(131, 137)},
}


def item_pictures():
    files = {}
    for upload, path in ITEM_PICTURES.items():
        with open(os.path.join(ASSETS, path), "rb") as f:
            files[upload] = f.read()
    return files


def place_pictures():
    """{placeNo: the picture board cut from the place's picture}."""
    return {no: pictures.cut_into_blocks(pictures.read_png(os.path.join(ART, "place_%d.png" % no)))
            for no, _, _, _ in PLACES}


def candidate_levels(boards):
    """[(placeNo, [level…])]: tuning.POOL candidates for every block of each picture,
    and as many strewn-board ones for each order whose sets the rules ease."""
    out = []
    for index, (no, _, _, _) in enumerate(PLACES):
        blocks = pictures.block_count(boards[no])
        levels = level_design.place_levels(index, blocks * tuning.POOL, index == len(PLACES) - 1,
                                           tuning.POOL_REACH)
        out.append((no, levels + level_design.strewn_levels(index, blocks, tuning.STREWN_SPREAD)))
    return out


def puzzle_number(place_index, order):
    return (place_index + 1) * 100 + order


def make_puzzles(ordered, boards):
    """Puzzle numbers follow the play order, so a place's range reads in order."""
    puzzles, places = [], []
    for index, ((no, levels), (_, name, picture_upload, _)) in enumerate(zip(ordered, PLACES)):
        numbers = []
        for order, level in enumerate(levels, start=1):
            number = puzzle_number(index, order)
            puzzles.append({"puzzleNo": number, "type": level["type"], "map": level["map"],
                            "goal": list(level["goal"])})
            numbers.append(number)
        places.append({"placeNo": no, "type": 1, "name": name, "backgroundImg": picture_upload,
                       "puzzles": numbers, "picture": boards[no]})
    return puzzles, places


def make_works():
    works, upload = [], 0
    for no, friends in WORKS.items():
        for n, (work_id, title, explanation) in enumerate(friends, start=1):
            following = friends[n][0] if n < len(friends) else ""
            works.append({"qx_work_id": work_id, "qx_place_no": no, "qx_work_type": 1,
                          "qx_detail_no": n, "qx_cost": n, "qx_title": title,
                          "qx_explanation": explanation, "qx_next_work_id": following,
                          "qx_position": "%d,%d" % (-240 + 240 * (n - 1), -360),
                          "qx_img": WORK_IMAGE_FIRST + upload,
                          "qx_thumbnail_img": WORK_THUMBNAIL_FIRST + upload,
                          "qx_sorting_order": n})
            upload += 1
    return works


def content_pictures(works):
    """{upload number: PNG bytes} of the places' pictures, the friends and their thumbnails."""
    files = {}
    for no, _, picture_upload, thumbnail_upload in PLACES:
        scene = pictures.read_png(os.path.join(ART, "place_%d_scene.png" % no))
        files[picture_upload] = pictures.png_bytes(scene)
        files[thumbnail_upload] = pictures.png_bytes(pictures.thumbnail(scene, PLACE_THUMBNAIL_WIDTH))
    for work in works:
        portrait = pictures.read_png(os.path.join(ART, "work_%s.png" % work["qx_work_id"]))
        files[work["qx_img"]] = pictures.png_bytes(portrait)
        files[work["qx_thumbnail_img"]] = pictures.png_bytes(
            pictures.thumbnail(portrait, WORK_THUMBNAIL_WIDTH))
    return files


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


def make_files(items, pictures_by_upload):
    os.makedirs(FILES, exist_ok=True)
    for name in os.listdir(FILES):
        os.remove(os.path.join(FILES, name))
    files = []
    placeholders = sorted({i["uploadNo"] for i in items} - set(pictures_by_upload))
    for n, upload in enumerate(placeholders):
        name = "%d.png" % upload
        with open(os.path.join(FILES, name), "wb") as f:
            f.write(png(64, 64, hex_colour(BLOCK_COLOURS[n % 8])))
        files.append({"uploadNo": upload, "file": name})
    for upload, data in sorted(pictures_by_upload.items()):
        name = "%d.png" % upload
        with open(os.path.join(FILES, name), "wb") as f:
            f.write(data)
        files.append({"uploadNo": upload, "file": name})
    for download, tint in [(10001, (170, 220, 255)), (10002, (255, 110, 60)),
                           (10003, (200, 200, 200))]:
        name = "%d.zip" % download
        with open(os.path.join(FILES, name), "wb") as f:
            f.write(skin_archive(tint))
        files.append({"uploadNo": download, "file": name})
    return sorted(files, key=lambda f: f["uploadNo"])


def write(name, value):
    with open(os.path.join(PACK, name), "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def find_sim():
    for preset in ("release", "debug"):
        path = os.path.join(ROOT, "build", preset, "tools", "sim", "qx-sim")
        if os.access(path, os.X_OK):
            return path
    sys.exit("make_pack.py: no qx-sim found; build one (cmake --build --preset release) "
             "or pass --sim")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", help="the qx-sim to tune the levels with")
    sim = parser.parse_args().sim or find_sim()

    items = make_items()
    works = make_works()
    boards = place_pictures()
    write("items.json", items)
    write("works.json", works)
    write("files.json", make_files(items, {**item_pictures(), **content_pictures(works)}))

    counts = {no: pictures.block_count(boards[no]) for no in boards}
    chosen = tuning.choose_levels(candidate_levels(boards), counts, None, sim, PACK)
    puzzles, places = make_puzzles(chosen, boards)
    write("puzzles.json", puzzles)
    write("places.json", places)
    figures, summary = tuning.run_tuner(sim, PACK)
    names = {no: name for no, name, _, _ in PLACES}
    tuning.write_report(REPORT, PLOTS, chosen, names, figures, summary)


if __name__ == "__main__":
    main()
