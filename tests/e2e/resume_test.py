#!/usr/bin/env python3
"""A game survives the client being killed: a stage game is played a few drops
and the process is killed (SIGKILL) between two drops; the next start on the
same data folder offers to go on, and the game, played on to its end, is the
one an uninterrupted run of the same seed plays, and the server accepts it. A
kept game cut short is refused at the start with a message.

    resume_test.py PLAYER QX_SERVER ASSETS CONTENT
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_test import CLIENT as PLAYER, Server, free_port  # noqa: E402

CANNOT_RESUME = "이어서 할 게임을 불러오지 못했어요"
KEPT = "GameInProgress.json"


class ResumeTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.server = Server(self.tmp.name, free_port())
        self.server.start()

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def player(self, test, data, **extra):
        env = dict(os.environ, QX_PLAYER_SERVER=self.server.url(), QX_PLAYER_DATA=data,
                   **{"QX_PLAYER_" + k.upper(): str(v) for k, v in extra.items()})
        return subprocess.Popen([PLAYER, "--gtest_filter=Player." + test], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    @staticmethod
    def report(process):
        """The player's JSON line; the rest of its output for a failure message."""
        seen = []
        for line in process.stdout:
            if line.startswith("PLAYER "):
                return json.loads(line[len("PLAYER "):]), seen
            seen.append(line)
        return None, seen

    def run_player(self, test, data, **extra):
        process = self.player(test, data, **extra)
        line, seen = self.report(process)
        rest, _ = process.communicate(timeout=300)
        self.assertEqual(process.returncode, 0, "".join(seen) + rest)
        self.assertIsNotNone(line, "".join(seen) + rest)
        return line

    def play_and_kill(self, data, drops, mode="stage"):
        process = self.player("PlaysAFewDropsAndWaitsToBeKilled", data, drops=drops, mode=mode)
        started, seen = self.report(process)
        os.kill(process.pid, signal.SIGKILL)
        process.communicate(timeout=60)
        self.assertEqual(process.returncode, -signal.SIGKILL)
        self.assertIsNotNone(started, "".join(seen))
        self.assertTrue(os.path.exists(os.path.join(data, KEPT)))
        return started

    def test_a_killed_game_goes_on_and_ends_as_an_uninterrupted_one(self):
        for mode, drops in (("stage", 4), ("ranking", 10)):
            with self.subTest(mode):
                self.kill_resume_and_compare(mode, drops)

    def kill_resume_and_compare(self, mode, drops):
        device = os.path.join(self.tmp.name, mode)
        started = self.play_and_kill(device, drops, mode)

        resumed = self.run_player("GoesOnWithTheKeptGame", device)
        self.assertTrue(resumed["keptOnResume"])
        self.assertGreater(len(resumed["moves"]), drops)
        self.assertEqual(resumed["verdict"], resumed["score"], "the server accepts the whole game")
        self.assertFalse(resumed["keptAtEnd"], "an ended game is no longer kept")

        whole = self.run_player("PlaysTheGameOfASeedInOneGo", device + "-whole",
                                level=started["level"], seed=started["seed"])
        self.assertEqual(resumed["moves"], whole["moves"])
        self.assertEqual(resumed["score"], whole["score"])
        self.assertEqual(resumed["cleared"], whole["cleared"])

        again = self.run_player("StartsUp", device)
        self.assertEqual(again["scene"], "01_LobbyScene")
        self.assertFalse(again["offered"])
        self.assertEqual(again["messages"], [])

    def test_a_kept_game_cut_short_is_refused_with_a_message(self):
        device = os.path.join(self.tmp.name, "device")
        self.play_and_kill(device, drops=2)
        kept = os.path.join(device, KEPT)
        with open(kept, "rb") as f:
            text = f.read()
        with open(kept, "wb") as f:
            f.write(text[:len(text) // 2])

        start = self.run_player("StartsUp", device)
        self.assertEqual(start["scene"], "01_LobbyScene")
        self.assertFalse(start["offered"])
        self.assertIn(CANNOT_RESUME, start["messages"])
        self.assertFalse(start["kept"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
