#!/usr/bin/env python3
"""The whole start-up of the game against the real qx-server: qx-client runs
headless from "InitialScene" with a fresh data folder, driven by a script,
and its --state-out lines are read back.

    startup_test.py QX_CLIENT QX_SERVER ASSETS CONTENT
"""

import json
import os
import socket
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from state_follower import StateFollower  # noqa: E402

CLIENT, SERVER, ASSETS, CONTENT = sys.argv[1:5]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def hold_port():
    """A bound socket that does not listen: connections to its port are refused,
    and no other process can take the port while it is held."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    return s


class Server:
    def __init__(self, folder, port):
        self.folder, self.port, self.process = folder, port, None

    def start(self):
        self.process = subprocess.Popen(
            [SERVER, "--host", "127.0.0.1", "--port", str(self.port), "--db",
             os.path.join(self.folder, "server.db"), "--content", CONTENT],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.process.stdout.readline()  # "qx-server listening on ..."
        if "listening" not in line:
            raise RuntimeError("qx-server did not start: " + line)

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=20)
            self.process.stdout.close()
            self.process = None

    def url(self):
        return "http://127.0.0.1:%d/" % self.port


def read_state(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.server = Server(self.tmp.name, free_port())
        self.data = os.path.join(self.tmp.name, "device")

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def client(self, script, name):
        folder = self.tmp.name
        script_file = os.path.join(folder, name + ".txt")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script)
        state = StateFollower()
        process = state.start(
            [CLIENT, "--headless", "--assets", ASSETS, "--server", self.server.url(), "--data",
             self.data, "--scene", "InitialScene", "--script", script_file, "--state-out", state.path])
        return process, state

    def run_client(self, script, name):
        process, state = self.client(script, name)
        out, _ = process.communicate(timeout=300)
        self.assertEqual(process.returncode, 0, out)
        return state.lines()

    def test_a_new_device_plays_the_tutorial_then_lands_in_the_lobby(self):
        self.server.start()
        first = self.run_client("1 wait-scene 03_PuzzleScene\n", "first")
        scenes = [l["name"] for l in first if l["event"] == "scene"]
        self.assertEqual(scenes, ["InitialScene", "03_PuzzleScene"])
        self.assertEqual(first[-1]["user"]["currPuzzleLevel"], -1)
        self.assertTrue(any(l["event"] == "save" for l in first))

        second = self.run_client("1 wait-scene 01_LobbyScene\n", "second")
        self.assertEqual(second[-1]["scene"], "01_LobbyScene")
        self.assertEqual(second[-1]["user"]["hearts"], first[-1]["user"]["hearts"])

    def test_without_the_server_the_chain_waits_at_retry_until_it_is_back(self):
        # Tests run in parallel: a port left free for seconds may be taken by
        # another test's server, which would answer in place of the missing one.
        hold = hold_port()
        self.addCleanup(hold.close)
        self.server.port = hold.getsockname()[1]
        go = os.path.join(self.tmp.name, "server-is-up")
        # Each failed request shows the error popup with OK only; the chain
        # stops at its retry once the content cannot be had. The server comes
        # back only then: earlier, the chain would simply go on.
        process, state = self.client(
            "1 wait Popup_error/Box/Btn_retry\n2 mark at-retry\n3 wait-file %s\n4 tap Btn_retry\n"
            "5 wait-scene 03_PuzzleScene\n" % go, "offline")
        if not state.wait_for(lambda lines: any(l["event"] == "mark" for l in lines)):
            process.kill()
            self.fail("no retry without the server:\n" + process.communicate()[0])
        hold.close()
        self.server.start()
        open(go, "w").close()
        out, _ = process.communicate(timeout=300)
        self.assertEqual(process.returncode, 0, out)
        lines = state.lines()
        self.assertEqual(lines[-1]["scene"], "03_PuzzleScene")
        self.assertNotIn("Popup_error", lines[-1]["popups"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
