#!/usr/bin/env python3
"""Makes every sound clip of the game (the effects of effects.py and the music
of music.py) and writes them as OGG Vorbis into the sound folder, or checks
that the committed clips are what the recipes make.

    python3 tools/sound/build.py [--assets DIR]    synthesize, encode with oggenc, write
    python3 tools/sound/build.py --check [DIR]     synthesize again and compare with the
                                                   committed clips (no encoder needed)

clips.json beside this script records, per clip, the hash of the synthesized
samples and of the committed file: a recipe change without new clips, or a
clip changed by hand, fails the check.
"""

import argparse
import hashlib
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import effects  # noqa: E402
import music  # noqa: E402
from synth import normalize, to_pcm16, write_wav  # noqa: E402

FOLDER = "resources/Sound/Audios"
MANIFEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clips.json")
EFFECT_PEAK = 0.45   # -7 dBFS: two or three effects at once stay below full scale
MUSIC_PEAK = 0.55
QUALITY = {"effect": "1", "music": "0"}  # oggenc -q


def clips():
    """file name -> (kind, code) for every clip."""
    out = {}
    for code, (name, _) in effects.EFFECTS.items():
        out["%d_%s.ogg" % (code, name)] = ("effect", code)
    for code, (name, _) in music.MUSIC.items():
        out["%d_%s.ogg" % (code, name)] = ("music", code)
    return out


def synthesize(item):
    file, (kind, code) = item
    if kind == "effect":
        samples = normalize(effects.EFFECTS[code][1](), EFFECT_PEAK)
    else:
        samples = normalize(music.render(music.MUSIC[code][1]), MUSIC_PEAK)
    return file, kind, samples


def synthesize_all():
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        return pool.map(synthesize, sorted(clips().items()))


def sha(data):
    return hashlib.sha256(data).hexdigest()


def write(assets):
    folder = os.path.join(assets, FOLDER)
    os.makedirs(folder, exist_ok=True)
    made = synthesize_all()
    manifest = {}
    with tempfile.TemporaryDirectory() as tmp:
        for file, kind, samples in made:
            wav = os.path.join(tmp, file[:-4] + ".wav")
            write_wav(wav, samples)
            out = os.path.join(folder, file)
            subprocess.run(["oggenc", "-Q", "-q", QUALITY[kind], "--serial", "1", "-o", out, wav],
                           check=True)
            with open(out, "rb") as f:
                manifest[file] = {"samples": sha(to_pcm16(samples)), "file": sha(f.read())}
    for stale in set(os.listdir(folder)) - set(manifest):
        os.remove(os.path.join(folder, stale))
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")
    return 0


def check(assets):
    folder = os.path.join(assets, FOLDER)
    with open(MANIFEST, encoding="utf-8") as f:
        manifest = json.load(f)
    problems = []
    made = {file: samples for file, _, samples in synthesize_all()}
    present = set(os.listdir(folder)) if os.path.isdir(folder) else set()
    for file in sorted(set(made) | set(manifest) | present):
        if file not in made:
            problems.append("%s is not made by any recipe" % file)
        elif file not in manifest or file not in present:
            problems.append("%s is missing" % file)
        elif sha(to_pcm16(made[file])) != manifest[file]["samples"]:
            problems.append("%s: the recipe makes other samples than the committed clip" % file)
        else:
            with open(os.path.join(folder, file), "rb") as f:
                if sha(f.read()) != manifest[file]["file"]:
                    problems.append("%s was changed after it was made" % file)
    if problems:
        print("\n".join(problems))
        print("Run python3 tools/sound/build.py to make the clips again.")
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", nargs="?", const="assets", metavar="DIR")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    return check(args.check) if args.check else write(args.assets)


if __name__ == "__main__":
    sys.exit(main())
