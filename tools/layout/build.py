#!/usr/bin/env python3
"""Writes every scene and template of the layout scripts in screens/ into
the assets folder, or checks that the committed files are what the scripts
make.

    python3 tools/layout/build.py [--assets DIR]     write (default: assets)
    python3 tools/layout/build.py --check [DIR]      regenerate into a temporary
                                                     folder and compare with DIR
"""

import argparse
import difflib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qxlayout.core import write_all  # noqa: E402
from screens import (ads, app, effects, guide, home, lobby, missions, overlays, places, profile,  # noqa: E402
                     puzzle, rank, settings, showcase, sound, store, tutorial)

SCREENS = (overlays, missions, guide, app, showcase, puzzle, ads, sound, tutorial, effects, lobby,
           settings, home, places, store, rank, profile)


def all_layouts():
    docs = {}
    for screen in SCREENS:
        for rel, doc in screen.layouts().items():
            if rel in docs:
                raise SystemExit("%s is made by two layout scripts" % rel)
            docs[rel] = doc
    return docs


def check(assets):
    with tempfile.TemporaryDirectory() as tmp:
        differing = []
        for rel in write_all(all_layouts(), tmp):
            made = open(os.path.join(tmp, rel), encoding="utf-8").read()
            path = os.path.join(assets, rel)
            committed = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if made != committed:
                differing.append(rel)
                diff = difflib.unified_diff(committed.splitlines(), made.splitlines(),
                                            "committed/" + rel, "regenerated/" + rel, lineterm="", n=1)
                print("\n".join(list(diff)[:40]))
    if differing:
        print("These layouts differ from their scripts (run tools/layout/build.py):")
        for rel in differing:
            print("  " + rel)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", nargs="?", const="assets", metavar="DIR")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    if args.check:
        return check(args.check)
    write_all(all_layouts(), args.assets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
