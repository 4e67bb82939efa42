"""The two pieces of music, eight-bar loops that join without a seam: a
light, bouncy one (music mode 1: lobby, homes, puzzles) and a calm, airy one
(mode 0: store and ranking). Marimba arpeggios and a soft bass under a
sustained pad, with a bell or flute tune on top."""

from synth import RATE, echo, mix_into, note_freq, tone

CHORD_TONES = {
    "C": ["C4", "E4", "G4", "C5"], "Am": ["A3", "C4", "E4", "A4"],
    "F": ["F3", "A3", "C4", "F4"], "G": ["G3", "B3", "D4", "G4"],
    "Dm": ["D4", "F4", "A4", "D5"], "Bb": ["Bb3", "D4", "F4", "Bb4"],
}
BASS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "Dm": "D3", "Bb": "Bb2"}

MAIN = {
    "bpm": 96, "chords": ["C", "Am", "F", "G", "C", "Am", "F", "G"], "lead": "bell",
    "tune": [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1),
             ("E5", 1.5), ("D5", 0.5), ("C5", 2),
             ("A4", 1), ("C5", 1), ("F5", 1), ("E5", 1),
             ("D5", 1), ("E5", 1), ("D5", 2),
             ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1),
             ("A5", 1.5), ("G5", 0.5), ("E5", 2),
             ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1),
             ("D5", 2), ("G4", 2)],
    "arp": [0, 1, 2, 3, 2, 1, 2, 1],
}
CALM = {
    "bpm": 80, "chords": ["F", "Dm", "Bb", "C", "F", "Dm", "Bb", "C"], "lead": "flute",
    "tune": [("C5", 2), ("F5", 1), ("A5", 1),
             ("G5", 2), ("F5", 1), ("D5", 1),
             ("D5", 1), ("F5", 1), ("Bb5", 1), ("A5", 1),
             ("G5", 3), (None, 1),
             ("A5", 2), ("C6", 1), ("A5", 1),
             ("G5", 1.5), ("F5", 0.5), ("D5", 2),
             ("F5", 1), ("D5", 1), ("Bb4", 1), ("D5", 1),
             ("E5", 2), ("C5", 2)],
    "arp": [0, 2, 1, 3, 0, 2, 1, 2],
}
BEATS_PER_BAR = 4


def render(piece):
    beat = 60.0 / piece["bpm"]
    bar = beat * BEATS_PER_BAR
    length = int(bar * len(piece["chords"]) * RATE)
    buf = [0.0] * length
    for i, name in enumerate(piece["chords"]):
        at = i * bar
        notes = CHORD_TONES[name]
        for n in notes[:3]:
            mix_into(buf, tone(note_freq(n), bar + 0.3, "pad", attack=0.25, decay=2.5), at, 0.07)
        for step, index in enumerate(piece["arp"]):
            mix_into(buf, tone(note_freq(notes[index]) * 2, 0.35, "marimba", decay=0.09),
                     at + step * beat / 2, 0.12)
        for half in (0, 2):
            mix_into(buf, tone(note_freq(BASS[name]), beat * 1.8, "flute", attack=0.02, decay=0.5),
                     at + half * beat, 0.22)
    at = 0.0
    for name, beats in piece["tune"]:
        if name:
            lead = tone(note_freq(name), beats * beat + 0.25, piece["lead"], attack=0.02,
                        decay=0.5 * beats * beat + 0.15, vibrato=0.06 if piece["lead"] == "flute" else 0)
            mix_into(buf, lead, at, 0.2)
        at += beats * beat
    wet = echo(buf, delay=beat * 0.75, feedback=0.3, wet=0.22, taps=3)
    return loop_fold(wet, length)


def loop_fold(buf, length):
    """What rings past the loop's end is added to its start, so it loops cleanly."""
    out = buf[:length]
    for i in range(length, len(buf)):
        out[(i - length) % length] += buf[i]
    return out


# code -> (file name, piece)
MUSIC = {
    11003001: ("lobby", MAIN),
    11001001: ("calm", CALM),
}
