#!/usr/bin/env python3
"""qx-client, headless, driven by scripts: taps on named objects, waits, and
the JSON Lines of --state-out read back.

    client_script_test.py QX_CLIENT ASSETS
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

CLIENT, ASSETS = sys.argv[1], sys.argv[2]


def run(args, script=None, timeout=120):
    with tempfile.TemporaryDirectory() as tmp:
        state = os.path.join(tmp, "state.jsonl")
        cmd = [CLIENT, "--headless", "--assets", ASSETS, "--data", os.path.join(tmp, "data"),
               "--state-out", state] + args
        if script is not None:
            path = os.path.join(tmp, "script.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(script)
            cmd += ["--script", path]
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
        lines = []
        if os.path.exists(state):
            with open(state, encoding="utf-8") as f:
                lines = [json.loads(line) for line in f if line.strip()]
        return done, lines


class ClientScriptTest(unittest.TestCase):
    def test_a_popup_opened_and_closed_by_taps_shows_in_the_state(self):
        done, lines = run(["--scene", "EngineShowcase"],
                          "5 tap Btn_open\n6 wait Popup_setting\n20 tap Popup_setting/Box/Btn_exit\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(lines[0]["event"], "scene")
        self.assertEqual(lines[0]["name"], "EngineShowcase")
        popups = [(l["name"], l["open"]) for l in lines if l["event"] == "popup"]
        self.assertEqual(popups, [("Popup_setting", True), ("Popup_setting", False)])
        self.assertEqual(lines[-1]["event"], "end")
        self.assertEqual(lines[-1]["popups"], [])
        self.assertEqual(lines[-1]["scene"], "EngineShowcase")

    def test_the_back_key_closes_the_popup_then_asks_to_quit(self):
        done, lines = run(["--scene", "EngineShowcase"],
                          "5 tap Btn_open\n10 key back\n15 key back\n16 wait Popup_exit\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(lines[-1]["popups"], ["Popup_exit"])

    def test_the_exit_popup_quits_the_program(self):
        done, lines = run(["--scene", "EngineShowcase"],
                          "5 key back\n6 wait Popup_exit\n8 tap Popup_exit/Box/Btn_exit\n"
                          "500 tap Btn_open\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertLess(lines[-1]["frame"], 30)
        self.assertEqual(lines[-1]["popups"], ["Popup_exit"])

    def test_a_wait_that_is_never_met_fails_the_run(self):
        done, lines = run(["--scene", "EngineShowcase", "--frames", "30"], "1 wait Popup_nowhere\n")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("Popup_nowhere", done.stderr + done.stdout)
        self.assertEqual(lines[-1]["event"], "end")

    def test_help_is_printed_and_succeeds(self):
        done = subprocess.run([CLIENT, "--help"], capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 0)
        self.assertIn("--state-out", done.stdout)
        self.assertEqual(done.stderr, "")

    def test_without_a_display_the_window_client_says_so(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        done = subprocess.run([CLIENT, "--assets", ASSETS, "--frames", "5"], capture_output=True,
                              text=True, timeout=30, env=env)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("no display", done.stderr + done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
