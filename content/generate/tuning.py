"""Orders each place's puzzles by how the bot fares on them (qx-sim tune) and
writes the report with one plot per place. Standard library only."""
import json
import math
import os
import subprocess

from pictures import Image, png_bytes

GAMES = 1000
# A level whose clear rate is more than this above the one before it is clearly easier.
CLEARLY_EASIER = 0.03
FIRST_LEVELS = 3
NEARLY_ALWAYS = 0.95
# The rules make a level's sets harder by its order in the place: every sixth
# order is the hardest, the one after it the easiest. One order of each kind.
CLASS_ORDERS = (1, 2, 6)
# How much one mean drop weighs against the clear rate in a level's ease.
DROP_WEIGHT = 0.002


def run_tuner(sim, pack, games=GAMES, at_order=None):
    """{(placeNo, order): figures} and the summary line."""
    command = [sim, "tune", "--pack", pack, "--games", str(games)]
    if at_order:
        command += ["--at-order", str(at_order)]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    figures, summary = {}, None
    for line in out.splitlines():
        entry = json.loads(line)
        if entry.get("summary"):
            summary = entry
        else:
            figures[(entry["place"], entry["order"])] = entry
    return figures, summary


def order_class(order):
    return 0 if order % 6 == 1 else 2 if order % 6 == 0 else 1


def ease(entry):
    return entry["clearRate"] - DROP_WEIGHT * entry["meanDrops"]


def rises(sequence, ease_by_class):
    """How much easier levels get along the sequence (0: never easier than the one before)."""
    values = [ease_by_class[level][order_class(i + 1)] for i, level in enumerate(sequence)]
    return sum(max(0.0, b - a) for a, b in zip(values, values[1:]))


def arrange(ease_by_class):
    """An order of the levels (indexes) that rises as little as possible: easiest
    first on average, then any swap of two levels that lowers the rises, until
    none does."""
    count = len(ease_by_class)
    sequence = sorted(range(count), key=lambda k: -sum(ease_by_class[k]))
    best = rises(sequence, ease_by_class)
    improved = True
    while improved:
        improved = False
        for i in range(count):
            for j in range(i + 1, count):
                sequence[i], sequence[j] = sequence[j], sequence[i]
                cost = rises(sequence, ease_by_class)
                if cost < best - 1e-12:
                    best, improved = cost, True
                else:
                    sequence[i], sequence[j] = sequence[j], sequence[i]
    return sequence


def order_by_tuner(places, write_pack, sim, pack):
    """places: [(placeNo, [level…])]. Tunes every level at one order of each kind,
    reorders each place's levels into a rising curve, writes the pack and tunes
    it once more where the levels now stand: those are the figures returned."""
    write_pack(places)
    tables = [run_tuner(sim, pack, at_order=order)[0] for order in CLASS_ORDERS]
    for place_no, levels in places:
        ease_by_class = [[ease(table[(place_no, k + 1)]) for table in tables]
                         for k in range(len(levels))]
        sequence = arrange(ease_by_class)
        # A place opens with its easiest plain score goal, whatever else is as easy.
        first_score = next((k for k in sequence if levels[k]["type"] == 0), sequence[0])
        sequence.remove(first_score)
        levels[:] = [levels[k] for k in [first_score] + sequence]
    write_pack(places)
    return run_tuner(sim, pack)


def curve_faults(curve):
    """What keeps a place's curve from rising: levels clearly easier than the one
    before them, and first levels that are not nearly always cleared."""
    faults = []
    for i in range(1, len(curve)):
        if ease(curve[i]) > ease(curve[i - 1]) + CLEARLY_EASIER:
            faults.append("level %d is clearly easier than level %d" % (i + 1, i))
    for i, entry in enumerate(curve[:FIRST_LEVELS]):
        if entry["clearRate"] < NEARLY_ALWAYS:
            faults.append("level %d is cleared only %.0f%% of the time" % (i + 1, entry["clearRate"] * 100))
    return faults


# ------------------------------------------------------------------- report --
TYPE_NAMES = {0: "score", 1: "targets", 2: "extra"}


def write_report(path, plot_folder, places, names, figures, summary):
    os.makedirs(plot_folder, exist_ok=True)
    lines = [
        "# Stage level curve",
        "",
        "Written by `content/generate/make_pack.py` from `qx-sim tune --pack content "
        "--games %d` (docs/simulator.md): the greedy bot plays every stage puzzle %d "
        "times under the game's rules, piece generator and goals, without the "
        "continue. The rules make the sets of every sixth level of a place harder "
        "and those of the level after it easier, so the pack generator first tunes "
        "every puzzle as if it stood at order 1, 2 and 6, then orders each place's "
        "puzzles so that, at the orders where they land, no level is easier than "
        "the one before it as far as the puzzles allow (ease: clear rate less "
        "%.4f per mean drop). The figures below are a last run at the shipped "
        "order." % (GAMES, GAMES, DROP_WEIGHT),
        "",
        "The curve rises when no level's ease is more than %.2f above the one "
        "before it, and the first %d are cleared at least %d%% of the "
        "time. %d games in %.1f s." % (CLEARLY_EASIER, FIRST_LEVELS,
                                       round(NEARLY_ALWAYS * 100), summary["games"],
                                       summary["seconds"]),
        "",
        "Plots: clear rate (blue line, left axis 0 to 100%) and mean drops (orange "
        "bars, scaled to the place's longest) for each level in play order.",
    ]
    for place_no, levels in places:
        curve = [figures[(place_no, k + 1)] for k in range(len(levels))]
        plot = os.path.join(plot_folder, "place_%d.png" % place_no)
        with open(plot, "wb") as f:
            f.write(png_bytes(plot_curve(curve)))
        faults = curve_faults(curve)
        lines += ["", "## %d %s" % (place_no, names[place_no]), "",
                  "![%s](%s)" % (names[place_no], os.path.relpath(plot, os.path.dirname(path))), "",
                  "Rises: " + ("yes" if not faults else "no — " + "; ".join(faults)), "",
                  "| Level | Puzzle | Kind | Goal | Clear rate | Mean drops | Mean score | Ease |",
                  "|---|---|---|---|---|---|---|---|"]
        for k, (entry, level) in enumerate(zip(curve, levels)):
            lines.append("| %d | %d | %s | %s | %.1f%% | %.1f | %.0f | %.3f |" % (
                k + 1, entry["puzzleNo"], TYPE_NAMES[entry["type"]],
                ",".join(str(g) for g in level["goal"]), entry["clearRate"] * 100,
                entry["meanDrops"], entry["meanScore"], ease(entry)))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------- plot --
DIGITS = {  # 3 x 5 pixels, rows top first
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", "%": "101001010100101",
}
WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 720, 360, 56, 20, 20, 36


def plot_curve(curve):
    canvas = [[(255, 255, 255, 255)] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            canvas[y][x] = colour

    def rect(x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                put(x, y, colour)

    def text(x, y, label, scale=2):
        for i, ch in enumerate(label):
            bits = DIGITS[ch]
            for r in range(5):
                for c in range(3):
                    if bits[r * 3 + c] == "1":
                        rect(x + (i * 4 + c) * scale, y + r * scale,
                             x + (i * 4 + c + 1) * scale, y + (r + 1) * scale, (60, 60, 80, 255))

    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM
    n = len(curve)
    step = plot_w / n
    longest = max(e["meanDrops"] for e in curve) or 1
    for pct in range(0, 101, 25):
        y = TOP + plot_h - pct / 100 * plot_h
        rect(LEFT, y, LEFT + plot_w, y + 1, (225, 225, 235, 255))
        text(LEFT - 10 - 8 * len(str(pct) + "%"), y - 5, "%d%%" % pct)
    points = []
    for k, entry in enumerate(curve):
        x = LEFT + step * k
        bar = entry["meanDrops"] / longest * plot_h * 0.6
        rect(x + step * 0.25, TOP + plot_h - bar, x + step * 0.75, TOP + plot_h, (255, 190, 120, 255))
        points.append((x + step / 2, TOP + plot_h - entry["clearRate"] * plot_h))
        if (k + 1) % 5 == 0 or k == 0:
            label = str(k + 1)
            text(int(x + step / 2 - 4 * len(label)), TOP + plot_h + 10, label)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            rect(x0 + (x1 - x0) * t - 1, y0 + (y1 - y0) * t - 1,
                 x0 + (x1 - x0) * t + 2, y0 + (y1 - y0) * t + 2, (46, 110, 222, 255))
    for x, y in points:
        rect(x - 4, y - 4, x + 5, y + 5, (46, 110, 222, 255))
    rect(LEFT, TOP, LEFT + 1, TOP + plot_h, (90, 90, 110, 255))
    rect(LEFT, TOP + plot_h, LEFT + plot_w, TOP + plot_h + 1, (90, 90, 110, 255))
    rows = [bytearray(b for pixel in row for b in pixel) for row in canvas]
    return Image(WIDTH, HEIGHT, rows)
