"""Orders each place's puzzles by how the bot fares on them (qx-sim tune) and
writes the report with one plot per place. Standard library only."""
import json
import math
import os
import shutil
import subprocess
import tempfile

import levels as level_design
from pictures import Image, png_bytes

GAMES = 1000
# A level whose clear rate is more than this above the one before it is clearly
# easier: two figures of 1,000 games each near 80% differ by up to about 3.6
# points (two standard errors) by chance alone.
CLEARLY_EASIER = 0.04
FIRST_LEVELS = 3
NEARLY_ALWAYS = 0.95
# The rules make a level's sets harder by its order in the place: every sixth
# order is the hardest, the one after it the easiest. One order of each kind.
CLASS_ORDERS = (1, 2, 6)
# Candidates designed per puzzle a place needs; the best-fitting ones are kept.
POOL = 3
# For each order whose sets the rules ease (every sixth plus one), strewn boards
# of this many weights, each with a score goal and with targets, stand ready
# besides: long goals stay easy there, a strewn board does not.
STREWN_SPREAD = 3
# The candidates' goals run this far past the usual hardest: the easiest orders
# (every sixth plus one) need harder puzzles to keep the curve falling.
POOL_REACH = 2.2
# The clear rate each place's curve falls to, from the first level's.
FIRST_AIM = 0.995
LAST_AIM = (0.72, 0.62, 0.52)
# How much one mean drop weighs against the clear rate (ties between equally
# often cleared levels go to the shorter one first).
DROP_WEIGHT = 0.0005
# Candidates whose games last longer than this many drops on average (at any
# order) are left out: a stage puzzle is a few minutes' play.
MAX_MEAN_DROPS = 150
# How much a level easier than the one before it costs against missing the aim;
# a level should fall by this much below the one before it, where the
# candidates allow, so that a last run with other seeds keeps the curve rising.
RISE_COST = 30.0
RISE_MARGIN = 0.01
# Games per candidate and order while choosing: more than the report's, so that
# the choice rests on figures closer to the truth.
CANDIDATE_GAMES = 4000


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


def aim(position, count, place_index):
    """The clear rate aimed at for a place's level at `position` (1 first)."""
    share = (position - 1) / max(count - 1, 1)
    return FIRST_AIM - (FIRST_AIM - LAST_AIM[place_index]) * share ** 1.2


def curve_cost(sequence, figures, aims):
    """Clear rates rising from one level to the next (or falling by less than
    RISE_MARGIN) weigh RISE_COST each; then the distance of each level's ease
    from its aim."""
    landed = [figures[k][order_class(i + 1)] for i, k in enumerate(sequence)]
    rates = [entry["clearRate"] for entry in landed]
    rises = sum(max(0.0, b - a + RISE_MARGIN) for a, b in zip(rates, rates[1:]))
    return RISE_COST * rises + sum(abs(ease(entry) - t) for entry, t in zip(landed, aims))


def choose(figures, kinds, count, place_index, finale, left_out=(), strewn=()):
    """`count` of the candidates (indexes) in play order: near the aimed curve at
    the orders where they land and never easier than the one before, as far as
    the candidates allow. The first is a plain score goal; the `strewn` ones
    (designed for the eased orders) stand only at those; with `finale` the last
    of the others stays last."""
    aims = [aim(p, count, place_index) for p in range(1, count + 1)]

    def fits(k, position):
        return k not in strewn or level_design.eased_order(position + 1)

    pool = [k for k in range(len(figures)) if k not in left_out]
    if len(pool) < count:
        pool = list(range(len(figures)))
    last = max(k for k in pool if k not in strewn) if finale else None
    if finale:
        pool.remove(last)
    sequence = []
    for p in range(1, count + 1 - (1 if finale else 0)):
        allowed = [k for k in pool if fits(k, p - 1) and (p > 1 or kinds[k] == 0)]
        if not allowed:
            allowed = [k for k in pool if fits(k, p - 1)]
        best = min(allowed, key=lambda k: abs(ease(figures[k][order_class(p)]) - aims[p - 1]))
        sequence.append(best)
        pool.remove(best)
    if finale:
        sequence.append(last)
    fixed = {0} | ({count - 1} if finale else set())
    movable = [i for i in range(count) if i not in fixed]
    cost = curve_cost(sequence, figures, aims)
    improved = True
    while improved:
        improved = False
        moves = [("swap", i, j) for i in movable for j in movable if i < j]
        moves += [("take", i, k) for i in movable for k in pool]
        for kind, i, other in moves:
            if kind == "take" and other not in pool:
                continue
            trial = list(sequence)
            if kind == "swap":
                trial[i], trial[other] = trial[other], trial[i]
            else:
                trial[i] = other
            if not all(fits(k, position) for position, k in enumerate(trial)):
                continue
            trial_cost = curve_cost(trial, figures, aims)
            if trial_cost < cost - 1e-12:
                if kind == "take":
                    pool.remove(other)
                    pool.append(sequence[i])
                sequence, cost, improved = trial, trial_cost, True
    return sequence


def candidate_pack(folder, pack, candidates):
    """A copy of the pack whose places hold all their candidates (each place's
    picture replaced by a plain one of as many blocks), for tuning only."""
    shutil.copytree(pack, folder)
    puzzles, places = [], []
    for index, (place_no, levels) in enumerate(candidates):
        numbers = []
        for k, level in enumerate(levels, start=1):
            numbers.append((index + 1) * 1000 + k)
            puzzles.append({"puzzleNo": numbers[-1], "type": level["type"], "map": level["map"],
                            "goal": level["goal"]})
        rows = ["a" * 11] * (len(levels) // 11)
        if len(levels) % 11:
            rows.append("a" * (len(levels) % 11) + "." * (11 - len(levels) % 11))
        places.append({"placeNo": place_no, "type": 1, "name": str(place_no), "backgroundImg": 0,
                       "puzzles": numbers, "picture": {"palette": {"a": "#FFFFFF"}, "rows": rows}})
    for name, value in (("puzzles.json", puzzles), ("places.json", places)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False)


def choose_levels(candidates, counts, finale_place, sim, pack):
    """candidates: [(placeNo, [level…])] of the places of `pack`. Tunes every candidate at one order of each kind, then keeps and
    orders counts[placeNo] of them per place. Returns [(placeNo, [level…])]."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "pack")
        candidate_pack(folder, pack, candidates)
        tables = [run_tuner(sim, folder, CANDIDATE_GAMES, order)[0] for order in CLASS_ORDERS]
    chosen = []
    for index, (place_no, levels) in enumerate(candidates):
        figures = [[table[(place_no, k + 1)] for table in tables] for k in range(len(levels))]
        kinds = [level["type"] for level in levels]
        too_long = {k for k in range(len(levels))
                    if max(table[(place_no, k + 1)]["meanDrops"] for table in tables) > MAX_MEAN_DROPS}
        strewn = {k for k, level in enumerate(levels) if "order" in level}
        sequence = choose(figures, kinds, counts[place_no], index, place_no == finale_place,
                          too_long, strewn)
        chosen.append((place_no, [levels[k] for k in sequence]))
    return chosen


def curve_faults(curve):
    """What keeps a place's curve from rising: levels clearly easier than the one
    before them, and first levels that are not nearly always cleared."""
    faults = []
    for i in range(1, len(curve)):
        if curve[i]["clearRate"] > curve[i - 1]["clearRate"] + CLEARLY_EASIER:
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
        "continue. The pack generator designs %d candidate puzzles for every block "
        "of a place's picture, with goals rising through the place, and %d more for "
        "each order after every sixth (7, 13, 19, 25): boards strewn with single "
        "cells, %d weights heavier through the place, each with a score goal and "
        "with the strewn cells as targets to clear; these stand only at those "
        "orders. It tunes each candidate with %d games as if it stood at order 1, 2 "
        "and 6 (the rules make the sets of every sixth level harder and those of the "
        "level after it easier). It then keeps as many as the picture has blocks and "
        "orders them so that, at the order where each lands, the clear rates follow "
        "a curve from %.1f%% down to the place's last aim (%s) and each level's "
        "clear rate lies at least %d point below the one before it, as far as the "
        "candidates allow; ties in clear rate go to the shorter game first (%.4f "
        "per mean drop). Every place opens with a plain score goal; candidates whose "
        "games last more than %d drops on average are left out. The figures below "
        "are a last run at the shipped order, with the shipped puzzle numbers' own "
        "seeds."
        % (GAMES, GAMES, POOL, 2 * STREWN_SPREAD, STREWN_SPREAD, CANDIDATE_GAMES,
           FIRST_AIM * 100, ", ".join("%d%%" % round(a * 100) for a in LAST_AIM),
           round(RISE_MARGIN * 100), DROP_WEIGHT, MAX_MEAN_DROPS),
        "",
        "Why strewn boards after every sixth: there the set difficulty climbs to 50 "
        "instead of 80 or 90, and longer goals hardly help (`--at-order 7`, 1,000 "
        "games: 1,200 points on an open board are cleared 91% of the time in about "
        "130 drops, 1,500 points 88% in about 155), more often than the curve aims "
        "for at orders 19 and 25 of every place. On a strewn board (on the heavier "
        "ones the cells stand on diagonals four apart, so no bar of four fits a row "
        "or a column until lines clear) the board more than the sets makes the bot "
        "lose, and early: 200 points there are cleared 98% to 59% of the time at "
        "order 7, by the board's weight, in about 20 drops.",
        "",
        "The curve rises when no level's clear rate is more than %d points above "
        "the one before it (two figures of 1,000 games near 80%% differ by up to "
        "about 3.6 points by chance), and the first %d are cleared at least %d%% "
        "of the time. %d games in %.1f s." % (round(CLEARLY_EASIER * 100), FIRST_LEVELS,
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
                  "| Level | Puzzle | Kind | Goal | Clear rate | Mean drops | Mean score |",
                  "|---|---|---|---|---|---|---|"]
        for k, (entry, level) in enumerate(zip(curve, levels)):
            lines.append("| %d | %d | %s | %s | %.1f%% | %.1f | %.0f |" % (
                k + 1, entry["puzzleNo"], TYPE_NAMES[entry["type"]],
                ",".join(str(g) for g in level["goal"]), entry["clearRate"] * 100,
                entry["meanDrops"], entry["meanScore"]))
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
