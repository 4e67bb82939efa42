"""The effect clips, one recipe per sound code: short, soft and rounded
(bells, marimba knocks, bubbly pops and breathy whooshes over a light room),
in C major so that overlapping effects and the music sit together."""

from synth import echo, mix_into, note_freq, silence, soft_noise, tone


def arpeggio(notes, step, timbre="bell", decay=0.35, length=0.6, gain=1.0):
    buf = []
    for i, name in enumerate(notes):
        mix_into(buf, tone(note_freq(name), length, timbre, decay=decay), i * step, gain)
    return buf


def chord(notes, length, timbre="bell", decay=0.6, attack=0.01):
    buf = []
    for name in notes:
        mix_into(buf, tone(note_freq(name), length, timbre, attack=attack, decay=decay), 0, 1 / len(notes))
    return buf


def pop(freq, length=0.09, glide=5.0):
    return tone(freq, length, "pop", attack=0.003, decay=0.035, glide=glide)


def knock(name, length=0.16, decay=0.05):
    return tone(note_freq(name), length, "marimba", attack=0.002, decay=decay)


def get():
    return echo(arpeggio(["C6", "E6", "G6", "C7"], 0.06, decay=0.22, length=0.45))


def button_click():
    return pop(660, 0.08, glide=4.0)


def button_press():
    return pop(520, 0.07, glide=3.0)


def refuse():
    buf = mix_into([], tone(note_freq("E4"), 0.16, "flute", attack=0.01, decay=0.08), 0)
    return echo(mix_into(buf, tone(note_freq("C4"), 0.26, "flute", attack=0.01, decay=0.12), 0.13),
                wet=0.2)


def popup():
    return echo(tone(note_freq("G5"), 0.14, "pop", attack=0.004, decay=0.06, glide=7.0), wet=0.2)


def page_slide():
    return soft_noise(0.32, low=0.01, high=0.18, attack=0.12, decay=0.1)


def show_tip():
    return echo(arpeggio(["G5", "C6"], 0.09, decay=0.25, length=0.5))


def notification():
    return echo(arpeggio(["E6", "G6", "E7"], 0.08, decay=0.2, length=0.45))


def place_clear():
    buf = arpeggio(["C5", "E5", "G5", "C6", "E6", "G6"], 0.08, decay=0.3, length=0.6)
    mix_into(buf, chord(["C5", "E5", "G5", "C6"], 1.4, "pad", decay=0.8, attack=0.05), 0.45, 0.8)
    mix_into(buf, tone(note_freq("C7"), 0.9, "bell", decay=0.35), 0.5, 0.35)
    return echo(buf)


def interaction_furniture():
    return echo(knock("G4", 0.2, 0.06), wet=0.2)


def place_open():
    buf = []
    for i, name in enumerate(["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]):
        mix_into(buf, tone(note_freq(name), 0.4, "bell", decay=0.18), i * 0.045, 0.7)
    mix_into(buf, soft_noise(0.6, low=0.01, high=0.12, attack=0.2, decay=0.2, seed=3), 0, 0.5)
    return echo(buf)


def game_fail():
    return echo(arpeggio(["A4", "F4", "D4"], 0.2, "flute", decay=0.25, length=0.5))


def grab_block():
    return pop(880, 0.06, glide=3.0)


def put_block():
    buf = knock("C4", 0.18, 0.05)
    mix_into(buf, knock("G4", 0.1, 0.03), 0.0, 0.35)
    return buf


def line_clear():
    buf = soft_noise(0.35, low=0.02, high=0.3, attack=0.05, decay=0.12, seed=11)
    mix_into(buf, chord(["E6", "G6", "C7"], 0.5, decay=0.2), 0.03, 1.3)
    return echo(buf, wet=0.25)


def multiple_line_clear():
    buf = soft_noise(0.45, low=0.02, high=0.3, attack=0.05, decay=0.15, seed=13)
    mix_into(buf, arpeggio(["C6", "E6", "G6", "C7"], 0.035, decay=0.25, length=0.55), 0.02, 1.2)
    return echo(buf)


def all_blocks_clear():
    buf = arpeggio(["C5", "G5", "C6", "E6", "G6", "C7", "E7"], 0.05, decay=0.35, length=0.8)
    mix_into(buf, chord(["C4", "G4", "C5", "E5", "G5"], 1.6, "pad", decay=1.0, attack=0.08), 0.2, 0.9)
    mix_into(buf, soft_noise(0.9, low=0.01, high=0.15, attack=0.3, decay=0.3, seed=5), 0.0, 0.4)
    return echo(buf)


def special_blocks_clear():
    buf = pop(700, 0.1, glide=7.0)
    mix_into(buf, tone(note_freq("A6"), 0.35, "bell", decay=0.15), 0.05, 0.6)
    return echo(buf, wet=0.25)


def no_space_left():
    buf = knock("D3", 0.2, 0.06)
    mix_into(buf, knock("D3", 0.2, 0.06), 0.16)
    return buf


COMBO_NOTES = [("C6", "E6"), ("D6", "G6"), ("E6", "A6"), ("G6", "C7"), ("A6", "E7")]


def combo(level):
    low, high = COMBO_NOTES[level - 1]
    buf = tone(note_freq(low), 0.5, "bell", decay=0.2)
    mix_into(buf, tone(note_freq(high), 0.55, "bell", decay=0.22), 0.07, 0.8)
    if level >= 4:
        mix_into(buf, soft_noise(0.3, low=0.01, high=0.2, attack=0.05, decay=0.1, seed=level), 0, 0.4)
    return echo(buf)


def puzzle_start():
    return echo(arpeggio(["G5", "C6", "E6", "G6"], 0.1, "marimba", decay=0.2, length=0.5))


def puzzle_clear():
    buf = arpeggio(["C5", "E5", "G5", "C6"], 0.11, "marimba", decay=0.2, length=0.5)
    mix_into(buf, arpeggio(["E6", "G6"], 0.12, decay=0.3, length=0.6), 0.44, 0.8)
    mix_into(buf, chord(["C5", "E5", "G5", "C6"], 1.2, "pad", decay=0.7, attack=0.04), 0.62, 0.7)
    return echo(buf)


def puzzle_fail():
    buf = arpeggio(["G4", "E4", "C4"], 0.22, "flute", decay=0.3, length=0.6)
    mix_into(buf, chord(["C4", "Eb4", "G4"], 1.0, "pad", decay=0.5, attack=0.06), 0.66, 0.5)
    return echo(buf, wet=0.3)


def play_continue():
    buf = tone(note_freq("C5"), 0.5, "flute", attack=0.03, decay=0.3, glide=12.0)
    mix_into(buf, arpeggio(["C6", "G6", "C7"], 0.07, decay=0.25, length=0.5), 0.35, 0.8)
    return echo(buf)


# code -> (file name, recipe)
EFFECTS = {
    20000000: ("get", get),
    20000001: ("button_click", button_click),
    20000002: ("refuse", refuse),
    20000003: ("popup", popup),
    20000004: ("page_slide", page_slide),
    20000005: ("show_tip", show_tip),
    20000006: ("notification", notification),
    20000007: ("button_press", button_press),
    21000000: ("place_clear", place_clear),
    21000001: ("interaction_furniture", interaction_furniture),
    24000000: ("place_open", place_open),
    22000002: ("game_fail", game_fail),
    22000003: ("grab_block", grab_block),
    22000004: ("put_block", put_block),
    22000005: ("line_clear", line_clear),
    22000006: ("multiple_line_clear", multiple_line_clear),
    22000007: ("all_blocks_clear", all_blocks_clear),
    22000008: ("special_blocks_clear", special_blocks_clear),
    22000009: ("no_space_left", no_space_left),
    22000011: ("combo1", lambda: combo(1)),
    22000012: ("combo2", lambda: combo(2)),
    22000013: ("combo3", lambda: combo(3)),
    22000014: ("combo4", lambda: combo(4)),
    22000015: ("combo5", lambda: combo(5)),
    22000020: ("puzzle_start", puzzle_start),
    22000021: ("puzzle_clear", puzzle_clear),
    22000022: ("puzzle_fail", puzzle_fail),
    2200023: ("play_continue", play_continue),
}
