"""The stage puzzles of a place, before the tuner orders them: boards and goals
that rise with the place and with the puzzle's share of the place."""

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

# Boards strewn with single cells, from light to heavy. On the heavier ones the
# cells stand on diagonals four apart, so no bar of four fits a row or a column
# until lines clear: the board makes them hard more than the sets do, and they
# stay hard at the orders where the rules ease the sets (after every sixth).
STREWN_MAPS = [
    ["a...a...", "..a...a.", "a...a...", "..a...a.",
     "a...a...", "..a...a.", "a...a...", "..a...a."],
    ["a..a..a.", "........", ".a..a..a", "........",
     "..a..a..", "........", "a..a..a.", "........"],
    ["a...a...", ".a...a..", "..a...a.", "...a...a",
     "a...a...", ".a...a..", "..a...a.", "...a...a"],
    ["a.a.a...", ".a...a..", "a.a...a.", "...a...a",
     "a.a.a...", ".a...a..", "a.a...a.", "...a...a"],
    ["a.a.a.a.", ".a...a..", "..a...a.", "...a...a",
     "a.a.a.a.", ".a...a..", "a.a.a.a.", "...a...a"],
    ["a.a.a.a.", ".a...a..", "a.a.a.a.", "...a...a",
     "a.a.a.a.", ".a...a..", "a.a.a.a.", "...a...a"],
]

# The order of puzzle kinds within a place: S score, T targets, E extra.
PATTERN = "SSTSTE"


def shift_colours(rows, by):
    def shift(ch):
        if "a" <= ch <= "g":
            return chr((ord(ch) - ord("a") + by) % 7 + ord("a"))
        return ch
    return ["".join(shift(c) for c in row) for row in rows]



def scaled(goal, factor):
    return [max(1, round(g * factor)) if g else 0 for g in goal]


def place_levels(place_index, count, last_place, reach=1.0):
    """`count` puzzles as (type, map rows, goal), from easy to hard by design
    (`reach` above 1 runs the goals on past the usual hardest ones); the tuner
    then chooses and orders them by how the bot fares."""
    levels = []
    counters = {"S": 0, "T": 0, "E": 0}
    for i in range(count):
        share = reach * i / max(count - 1, 1)
        kind = PATTERN[i % len(PATTERN)]
        n = counters[kind]
        counters[kind] += 1
        if kind == "S":
            rows = SCORE_MAPS[(n + place_index) % len(SCORE_MAPS)]
            goal = [int(round((80 + 30 * place_index + share ** 1.5 * (900 + 300 * place_index)) / 10) * 10)]
            ptype = 0
        elif kind == "T":
            rows, goal = TARGET_MAPS[(n + place_index) % len(TARGET_MAPS)]
            goal = scaled(goal, 1 + share ** 1.5 * (3.0 + place_index) + 0.25 * place_index)
            ptype = 1
        else:
            rows, goal = EXTRA_LEVELS[(n + place_index) % len(EXTRA_LEVELS)]
            goal = list(goal)
            if goal[4]:
                goal[4] = int(goal[4] + share * (20 + 10 * place_index))
            if goal[0]:
                goal[0] = int(round(goal[0] * (1 + share * (1.2 + 0.3 * place_index)) / 10) * 10)
            ptype = 2
        if last_place and i == count - 1:
            rows, goal, ptype = COMBO_LEVEL[0], list(COMBO_LEVEL[1]), 2
        levels.append({"type": ptype, "map": shift_colours(rows, i), "goal": goal})
    return levels


def eased_order(order):
    """The rules ease the sets of the level after every sixth (not of the first)."""
    return order > 1 and order % 6 == 1


def strewn_levels(place_index, count, spread):
    """Puzzles for each eased order of a place of `count` levels, as (type, map
    rows, goal, order): strewn boards, heavier through the place and in later
    places, `spread` of them around the weight its order calls for, each with a
    score goal and with targets (the strewn cells carry the target icons, all
    to be cleared)."""
    levels = []
    for order in (o for o in range(1, count + 1) if eased_order(o)):
        share = (order - 1) / max(count - 1, 1)
        weight = 0.3 + share * (4 + 0.6 * place_index)
        for j in range(spread):
            heaviness = min(max(int(round(weight)) - spread // 2 + j, 0), len(STREWN_MAPS) - 1)
            rows = shift_colours(STREWN_MAPS[heaviness], order + j)
            levels.append({"type": 0, "map": rows, "order": order,
                           "goal": [int(round((150 + 100 * share) / 10) * 10)]})
            kind = (order // 6 + j) % 6
            targets = [row.replace("a", str(kind + 1)) for row in STREWN_MAPS[heaviness]]
            goal = [0] * 6
            goal[kind] = sum(row.count(str(kind + 1)) for row in targets)
            levels.append({"type": 1, "map": targets, "goal": goal, "order": order})
    return levels
