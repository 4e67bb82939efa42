#!/usr/bin/env python3
"""The first-run tutorial as a new player meets it: qx-client runs headless
from "InitialScene" with a fresh data folder against the real qx-server, drags
the offered square into the hole of each of the three tutorial boards, plays
on into the classic game that follows, leaves it with the home button and
lands in the lobby. Snapshots of the steps are left in SNAPSHOT_DIR when one
is given.

    tutorial_test.py QX_CLIENT QX_SERVER ASSETS CONTENT [SNAPSHOT_DIR]
"""

import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

CLIENT, SERVER, ASSETS, CONTENT = sys.argv[1:5]
SNAPSHOTS = sys.argv[5] if len(sys.argv) > 5 else None
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_test import Server, free_port, read_state  # noqa: E402

SIZES = ("1080x1920", "1080x2400")
VIEW_HEIGHT = 640       # world units the camera shows from top to bottom
TRAY_Y, HOLE_Y = -225, 40
FLOAT_PIXELS = 200      # a lifted piece floats this far above the finger


def tray(size="1080x1920"):
    """The offered square, in screen pixels from the top left."""
    w, h = (int(v) for v in size.split("x"))
    return w // 2, round(h / 2 - TRAY_Y * h / VIEW_HEIGHT)


def hole_finger(size="1080x1920"):
    """Where the finger lets go so that the lifted square covers the hole."""
    w, h = (int(v) for v in size.split("x"))
    return w // 2, round(h / 2 - HOLE_Y * h / VIEW_HEIGHT + FLOAT_PIXELS)


def drag(frame, size="1080x1920"):
    """Press on the square, glide up and let go over the hole."""
    (x, y), (hx, hy) = tray(size), hole_finger(size)
    steps = ["%d press screen %d %d" % (frame, x, y)]
    for i, t in enumerate((0.2, 0.5, 0.8, 1.0), start=1):
        steps.append("%d move screen %d %d" % (frame + 2 * i, x + (hx - x) * t, y + (hy - y) * t))
    steps.append("%d release screen %d %d" % (frame + 10, hx, hy))
    return "\n".join(steps) + "\n"


# The hint starts once the start popup has gone (2 s); each next board comes
# 0.5 s after a drop; the classic game 1.8 s after the last one.
START = "1 wait-scene 03_PuzzleScene\n"
LEAVE = "400 wait btn_goHome\n410 tap btn_goHome\n411 wait-scene 01_LobbyScene\n"


class TutorialTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.server = Server(self.tmp.name, free_port())
        self.server.start()

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def run_client(self, script, name, device="device", snapshot=None, size=SIZES[0]):
        script_file = os.path.join(self.tmp.name, name + ".txt")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script)
        state = os.path.join(self.tmp.name, name + ".jsonl")
        command = [CLIENT, "--headless", "--size", size, "--assets", ASSETS, "--server",
                   self.server.url(), "--data", os.path.join(self.tmp.name, device), "--scene",
                   "InitialScene", "--script", script_file, "--state-out", state]
        if snapshot and SNAPSHOTS:
            os.makedirs(SNAPSHOTS, exist_ok=True)
            command += ["--snapshot", os.path.join(SNAPSHOTS, snapshot)]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout)
        return read_state(state)

    def server_records(self):
        with sqlite3.connect(os.path.join(self.tmp.name, "server.db")) as db:
            return [json.loads(r[0]) for r in db.execute("SELECT record FROM users")]

    def test_a_new_player_is_guided_through_three_boards_and_the_classic_game_into_the_lobby(self):
        lines = self.run_client(START + drag(150) + drag(230) + drag(310) + LEAVE, "tutorial")
        # The manager is made as the tutorial game starts, is still there when
        # the classic game loads and is gone in the lobby.
        scenes = [(l["name"], l["tutorial"]) for l in lines if l["event"] == "scene"]
        self.assertEqual(scenes, [("InitialScene", False), ("03_PuzzleScene", False),
                                  ("03_PuzzleScene", True), ("01_LobbyScene", False)])
        self.assertEqual(lines[-1]["scene"], "01_LobbyScene")
        self.assertEqual(lines[-1]["user"]["currPuzzleLevel"], 9999)
        # The record the tutorial saved is the server's: it knows the new player.
        saves_in_tutorial = [l for l in lines[lines.index(next(l for l in lines if l.get("name") ==
                                                               "03_PuzzleScene")):]
                             if l["event"] == "save"]
        self.assertTrue(saves_in_tutorial)
        [record] = self.server_records()
        self.assertIn("NewUser:1", record["qxCollectF"])
        self.assertEqual(record["qxTutorial"], "T")

        again = self.run_client("1 wait-scene 01_LobbyScene\n", "again")
        self.assertEqual([l["name"] for l in again if l["event"] == "scene"],
                         ["InitialScene", "01_LobbyScene"])

    def test_a_square_dropped_beside_the_hole_goes_back_and_the_tutorial_goes_on(self):
        (x, y) = tray()
        miss = ("150 press screen %d %d\n152 move screen %d %d\n154 move screen 300 900\n"
                "156 release screen 300 900\n" % (x, y, x, y - 100))
        lines = self.run_client(START + miss + drag(230) + drag(310) + drag(390) + LEAVE, "miss")
        self.assertEqual([l["name"] for l in lines if l["event"] == "scene"],
                         ["InitialScene", "03_PuzzleScene", "03_PuzzleScene", "01_LobbyScene"])

    @unittest.skipUnless(SNAPSHOTS, "no snapshot folder given")
    def test_snapshots_of_every_step(self):
        for size in SIZES:
            steps = [
                ("1-first-board-hint", START + "200 pause\n", "03_PuzzleScene"),
                ("2-dragging", START + drag(150, size).rsplit("\n", 2)[0] + "\n157 pause\n",
                 "03_PuzzleScene"),
                ("3-second-board", START + drag(150, size) + "225 pause\n", "03_PuzzleScene"),
                ("4-third-board", START + drag(150, size) + drag(230, size) + "305 pause\n",
                 "03_PuzzleScene"),
                ("5-perfect", START + drag(150, size) + drag(230, size) + drag(310, size) +
                 "345 pause\n", "03_PuzzleScene"),
                ("6-classic-game", START + drag(150, size) + drag(230, size) + drag(310, size) +
                 "400 wait btn_goHome\n430 pause\n", "03_PuzzleScene"),
                ("7-lobby", START + drag(150, size) + drag(230, size) + drag(310, size) + LEAVE +
                 "480 pause\n", "01_LobbyScene"),
            ]
            for n, (step, script, scene) in enumerate(steps):
                with self.subTest(size=size, step=step):
                    lines = self.run_client(script, "%s-%s" % (step, size), device="%s-%d" % (size, n),
                                            snapshot="tutorial-%s-%s.png" % (size, step), size=size)
                    self.assertEqual(lines[-1]["scene"], scene)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
